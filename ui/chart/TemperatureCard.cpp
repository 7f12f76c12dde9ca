/*
 * Puts a heading, a temperature chart with its legend and an empty state into one column, and
 * shows either the chart with its legend or the empty state. Signals and setHours() lead to
 * rebuildWhenShown(), which rebuilds at once or leaves a mark that showEvent() acts on. rebuild()
 * computes the data for the window, passes it to the chart view if there is enough of it, and then
 * switches the visible parts.
 */
#include "TemperatureCard.h"

#include "AwakeController.h"
#include "History.h"
#include "Shapes.h"
#include "StyledLabel.h"
#include "SymbolBadge.h"
#include "TemperatureChartView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int cardPadding = 18;
constexpr int chartHeight = 180;

// A 9 by 9 rounded square in a colour, before a legend label.
class Swatch : public QWidget {
public:
    Swatch(ColorRole role, qreal opacity, QWidget* parent)
        : QWidget(parent)
        , m_role(role)
        , m_opacity(opacity) {
        setFixedSize(9, 9);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(Shapes::continuousRect(rect(), 2), Theme::fillColor(m_role, this, m_opacity));
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        // The colour is looked up at each paint, so a repaint is enough to follow a new colour
        // scheme.
        if (Theme::isSchemeChange(event))
            update();
    }

private:
    ColorRole m_role;
    qreal m_opacity;
};

// Both keys share one orange and differ in opacity. The kept-awake swatch has 0.3, while the chart
// fills its bands at 0.08: it matches their hue, not their strength.
QWidget* legend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    const auto item = [&](ColorRole role, qreal opacity, const QString& text) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(5);
        pair->addWidget(new Swatch(role, opacity, legend), 0, Qt::AlignVCenter);
        pair->addWidget(new StyledLabel(text, TextStyle::Caption, ColorRole::SecondaryText, legend), 0,
                        Qt::AlignVCenter);
        row->addLayout(pair);
    };
    item(ColorRole::Orange, 1.0, TemperatureChart::Text::temperatureKey());
    item(ColorRole::Orange, 0.3, TemperatureChart::Text::keptAwakeKey());
    // Takes up the spare width, so the pairs stay together at the leading side.
    row->addStretch(1);
    return legend;
}

// The standard look of content that is not there yet: a large symbol over a title and a description,
// centred.
QWidget* emptyState(QWidget* parent) {
    auto* empty = new QWidget(parent);
    // As high as the chart it replaces. The legend is hidden along with the chart, so the column
    // is still shorter by the legend and one spacing of 12.
    empty->setFixedHeight(chartHeight);
    auto* column = new QVBoxLayout(empty);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addStretch(1);
    column->addWidget(new SymbolBadge(QStringLiteral("thermometer.medium"), ColorRole::SecondaryText, 40, 48,
                                      SymbolBadge::Backdrop::None, empty),
                      0, Qt::AlignHCenter);
    auto* title =
        new StyledLabel(TemperatureChart::Text::emptyTitle(),
                        Typography::font(TextStyle::Title3, QFont::Bold), ColorRole::PrimaryText, empty);
    auto* description = new StyledLabel(TemperatureChart::Text::emptyText(), TextStyle::Callout,
                                        ColorRole::SecondaryText, empty);
    description->setWordWrap(true);
    // The labels fill the column's width and centre their text inside it, which gives the wrapping
    // description the full width to break its lines in.
    for (QLabel* label : {static_cast<QLabel*>(title), static_cast<QLabel*>(description)}) {
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }
    column->addStretch(1);
    return empty;
}

} // namespace

TemperatureCard::TemperatureCard(double hours, AwakeController& controller, History& history, QWidget* parent)
    : Card(cardPadding, new QWidget, parent)
    , m_hours(hours)
    , m_controller(controller)
    , m_history(history) {
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(new StyledLabel(TemperatureChart::Text::title(), TextStyle::Headline,
                                      ColorRole::PrimaryText, content()));
    header->addStretch(1);
    m_caption = new StyledLabel(TemperatureChart::windowCaption(hours), TextStyle::Body,
                                ColorRole::SecondaryText, content());
    header->addWidget(m_caption);

    m_chart = new TemperatureChartView(content());
    m_chart->setFixedHeight(chartHeight);
    m_legend = legend(content());
    m_empty = emptyState(content());

    auto* column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addLayout(header);
    column->addWidget(m_chart);
    column->addWidget(m_legend);
    column->addWidget(m_empty);

    // The card is the receiver, so these connections end when it is destroyed.
    connect(&history, &History::changed, this, &TemperatureCard::rebuildWhenShown);
    connect(&controller, &AwakeController::sensitivityChanged, this, &TemperatureCard::rebuildWhenShown);
    connect(&controller, &AwakeController::temperatureUnitChanged, this, &TemperatureCard::rebuildWhenShown);
    // Called directly because the card is not visible yet and rebuildWhenShown() would only set
    // the mark. It also clears m_stale, so the first showing computes again only if something
    // changed in between.
    rebuild();
}

void TemperatureCard::setHours(double hours) {
    if (hours == m_hours)
        return;
    m_hours = hours;
    // The caption follows at once, even while the card is hidden; only the chart data wait for the
    // next showing.
    m_caption->setText(TemperatureChart::windowCaption(hours));
    rebuildWhenShown();
}

void TemperatureCard::rebuild() {
    m_stale = false;
    const TemperatureChartData data = TemperatureChart::data(m_history, m_hours, m_controller.now());
    const HeatSensitivity sensitivity = m_controller.sensitivity();
    const bool chart = data.showsChart();
    // With fewer than two readings the chart view keeps what it displayed last. It is hidden then,
    // and the next display() compares the new data with that older state.
    if (chart)
        m_chart->display(data, TemperatureChart::guardTemperature(sensitivity),
                         TemperatureChart::guardAnnotation(sensitivity));
    m_chart->setVisible(chart);
    m_legend->setVisible(chart);
    m_empty->setVisible(!chart);
}

bool TemperatureCard::showsChart() const {
    // isHidden() reports the chart's own flag set by rebuild(). isVisible() would also be false
    // whenever the card or one of its parents is not on screen.
    return !m_chart->isHidden();
}

QString TemperatureCard::caption() const {
    return m_caption->text();
}

void TemperatureCard::showEvent(QShowEvent* event) {
    Card::showEvent(event);
    if (m_stale)
        rebuild();
}

void TemperatureCard::rebuildWhenShown() {
    // isVisible() is false while any parent is hidden, so ten changes behind a closed pane cost
    // one rebuild on the next showing. The passing of time sets no mark: the window's end moves
    // with the next rebuild.
    if (isVisible())
        rebuild();
    else
        m_stale = true;
}
