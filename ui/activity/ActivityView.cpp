/*
 * Builds the activity pane: a toolbar with a period picker above a scrolling column of figures,
 * heat saves, the temperature card and the session list. The constructor creates the widgets once,
 * and refresh() then fills them from the history for the chosen period. It runs at the end of
 * construction, whenever the history reports a change and when another period is set. The
 * controller supplies the current time. Both the controller and the history are held by reference
 * and must outlive the view.
 */
#include "ActivityView.h"

#include "AwakeController.h"
#include "Card.h"
#include "CentredColumn.h"
#include "Controls.h"
#include "SaveRow.h"
#include "SessionTable.h"
#include "StatTile.h"
#include "TemperatureCard.h"
#include "TintColor.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace ActivityPresentation;

ActivityView::ActivityView(AwakeController& controller, History& history, QWidget* parent)
    : QWidget(parent)
    , m_history(history)
    , m_controller(controller) {
    setObjectName(QStringLiteral("activity"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The toolbar: the pane's title and the period picker at its primary-action place.
    auto* toolbar = new QWidget(this);
    auto* toolbarLayout = new QHBoxLayout(toolbar);
    toolbarLayout->setContentsMargins(24, 14, 24, 6);
    auto* title = new QLabel(ActivityPresentation::Text::title(), toolbar);
    title->setFont(Typography::font(TextStyle::Title2, QFont::Bold));
    QStringList labels;
    // The labels follow allPeriods, and a picked index is looked up in that same list.
    // setSelected(), however, is given the enum value, so allPeriods has to list the periods in
    // enum order, starting at 0.
    for (Period period : allPeriods)
        labels << label(period);
    m_picker = new SegmentedPicker(ActivityPresentation::Text::period(), labels, toolbar);
    m_picker->setFixedWidth(260);
    m_picker->setSelected(static_cast<int>(m_period));
    // Connected after the initial selection, so the handler cannot run while the temperature card
    // does not exist yet.
    connect(m_picker, &SegmentedPicker::picked, this, [this](int index) { setPeriod(allPeriods[index]); });
    toolbarLayout->addWidget(title);
    toolbarLayout->addStretch(1);
    toolbarLayout->addWidget(m_picker);
    layout->addWidget(toolbar);

    auto* scroll = new QScrollArea(this);
    QVBoxLayout* column = centredColumn(scroll, 920);
    column->setSpacing(22);
    // The widget that scrolls, owned by the scroll area; the blocks below that need a parent early
    // are created in it.
    QWidget* inner = column->parentWidget();
    layout->addWidget(scroll, 1);

    column->addWidget(buildTiles());
    // Starts as an empty container. showSaves() swaps its contents, so the section keeps its place
    // in the column.
    m_saves = new QWidget(inner);
    auto* savesLayout = new QVBoxLayout(m_saves);
    savesLayout->setContentsMargins(0, 0, 0, 0);
    savesLayout->setSpacing(10);
    column->addWidget(section(ActivityPresentation::Text::savesTitle(),
                              ActivityPresentation::Text::savesCaption(), m_saves));
    m_temperature = new TemperatureCard(temperatureHours(m_period), controller, history, inner);
    column->addWidget(m_temperature);
    column->addWidget(section(ActivityPresentation::Text::sessionsTitle(), {}, buildSessions()));
    // Takes up spare height at the bottom, so a short page keeps its blocks at the top.
    column->addStretch(1);
    keepBlockHeights(column);

    connect(&m_history, &History::changed, this, &ActivityView::refresh);
    // The connection reports later changes only, so the first fill is made here, once every widget
    // that refresh() touches exists.
    refresh();
}

void ActivityView::setPeriod(Period period) {
    // Set even when the period stays the same, so the picker shows the right segment whether the
    // call came from it or from other code.
    m_picker->setSelected(static_cast<int>(period));
    if (period == m_period)
        return;
    // Stored before refresh(), which reads it to find where the period starts.
    m_period = period;
    m_temperature->setHours(temperatureHours(period));
    refresh();
}

QWidget* ActivityView::buildTiles() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    // Figures without data supply the labels, symbols and tints, which stay as they are; refresh()
    // replaces only the values. That loop runs over the figures and this one over m_tiles, so both
    // need the same length.
    const auto figures = tiles({});
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        m_tiles[i] = new StatTile(figures[i].value, figures[i].label, figures[i].symbol,
                                  colorRole(figures[i].tint), row);
        layout->addWidget(m_tiles[i], 1);
    }
    return row;
}

QWidget* ActivityView::section(const QString& title, const QString& subtitle, QWidget* content) {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* heading = new QLabel(title, box);
    heading->setFont(Typography::font(TextStyle::Title3, QFont::DemiBold));
    titles->addWidget(heading);
    // Without a subtitle no label is made, so the heading leaves no empty line below it, as with
    // the sessions.
    if (!subtitle.isEmpty()) {
        auto* sub = new TintLabel(Typography::font(TextStyle::Body), ViewTint::Secondary, box);
        sub->setText(subtitle);
        titles->addWidget(sub);
    }
    layout->addLayout(titles);
    // Makes the box the parent of the content, whoever created it.
    layout->addWidget(content);
    return box;
}

QWidget* ActivityView::buildSessions() {
    auto* table = new QWidget;
    auto* tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->setSpacing(0);
    auto* heading = new QWidget(table);
    auto* headingLayout = new QHBoxLayout(heading);
    headingLayout->setContentsMargins(SessionTable::sidePadding, 10, SessionTable::sidePadding, 10);
    headingLayout->setSpacing(0);
    const QFont headingFont = Typography::font(TextStyle::Caption, QFont::DemiBold);
    // A width of 0 marks the flexible column, which takes what the fixed ones leave. Fixed widths
    // and side padding come from SessionTable, so the headings stay in line with its rows.
    const auto headingLabel = [&](const QString& text, int width) {
        auto* label = new TintLabel(headingFont, ViewTint::Secondary, heading);
        label->setText(text);
        if (width > 0)
            label->setFixedWidth(width);
        headingLayout->addWidget(label, width > 0 ? 0 : 1);
    };
    headingLabel(ActivityPresentation::Text::startedColumn(), 0);
    headingLabel(ActivityPresentation::Text::lengthColumn(), SessionTable::lengthWidth);
    headingLabel(ActivityPresentation::Text::endedColumn(), SessionTable::endedWidth);
    tableLayout->addWidget(heading);
    tableLayout->addWidget(new Divider(0, table));
    // The empty note and the table both stay in the layout, and refresh() shows one of the two.
    m_noSessions = new QWidget(table);
    auto* emptyLayout = new QVBoxLayout(m_noSessions);
    emptyLayout->setContentsMargins(16, 16, 16, 16);
    auto* empty = new TintLabel(Typography::font(TextStyle::Body), ViewTint::Secondary, m_noSessions);
    empty->setText(ActivityPresentation::Text::noSessions());
    emptyLayout->addWidget(empty);
    tableLayout->addWidget(m_noSessions);
    m_table = new SessionTable(table);
    tableLayout->addWidget(m_table);
    return new Card(0, table, this);
}

void ActivityView::refresh() {
    // Read once, so the start of the period, the session list and its rows all refer to the same
    // moment.
    const QDateTime now = m_controller.now();
    // The one bound goes to the figures, the saves and the sessions, so the three blocks cover the
    // same span.
    const std::optional<QDateTime> since = start(m_period, now);
    const auto figures = tiles(m_history.stats(since));
    for (std::size_t i = 0; i < figures.size(); ++i)
        m_tiles[i]->setValue(figures[i].value);

    showSaves(saves(m_history.visibleSaves(), since));

    const QList<History::Session> listed = sessions(m_history.visibleSessions(), since, now);
    QList<SessionRow> rows;
    rows.reserve(listed.size());
    for (int i = 0; i < listed.size(); ++i)
        rows.append(sessionRow(listed[i], i, now));
    m_table->setRows(rows);
    m_table->setVisible(!rows.isEmpty());
    m_noSessions->setVisible(rows.isEmpty());
}

void ActivityView::showSaves(const QList<History::Save>& saves) {
    // Skips the rebuild when the list is unchanged. The flag is needed for the first call: with no
    // saves, the new list would equal the still empty m_shownSaves, and the card saying so would
    // not be built.
    if (m_savesShown && saves == m_shownSaves)
        return;
    m_savesShown = true;
    m_shownSaves = saves;
    QLayout* layout = m_saves->layout();
    // takeAt() gives up the item but does not delete its widget, so both are deleted, the widget
    // first because the item is what leads to it. Index 0 is right each time, as the rest move up.
    // Deletion is immediate, so do not call this from a handler of one of these rows.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (saves.isEmpty()) {
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(14);
        row->addWidget(new SymbolIcon(QStringLiteral("checkmark.shield"), ViewTint::Green,
                                      Typography::pixelSize(TextStyle::Title2), {30, 30}, content));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = new QLabel(ActivityPresentation::Text::noSavesTitle(), content);
        title->setFont(Typography::font(TextStyle::Headline));
        auto* text = new TintLabel(Typography::font(TextStyle::Body), ViewTint::Secondary, content);
        text->setText(ActivityPresentation::Text::noSavesText());
        text->setWordWrap(true);
        texts->addWidget(title);
        texts->addWidget(text);
        row->addLayout(texts, 1);
        // One card stands in for the rows; the next call with a different list removes it like any
        // row.
        layout->addWidget(new Card(18, content, m_saves));
        return;
    }
    for (const History::Save& save : saves)
        layout->addWidget(new SaveRow(save, false, m_saves));
}
