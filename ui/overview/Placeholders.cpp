/*
 * Draws simple cards on a common frame that owns the column its subclasses fill through content().
 * The tile starts blank and gets its contents from setTile, the save row is filled once in its
 * constructor, and the temperature card recounts its readings when the history or its window
 * changes. The subclasses add no painting of their own: the surface comes from CardFrame.
 */
#include "Placeholders.h"

#include "Controls.h"
#include "NumericText.h"
#include "SaveText.h"
#include "Shapes.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

CardFrame::CardFrame(int padding, QWidget* parent)
    : QWidget(parent) {
    // Created in the base constructor, so content() is ready when a subclass constructor starts
    // adding widgets.
    m_content = new QVBoxLayout(this);
    m_content->setContentsMargins(padding, padding, padding, padding);
    m_content->setSpacing(6);
}

void CardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Shapes::paintCard(painter, rect(), Shapes::kCardRadius, this);
}

// The empty symbol and its orange tint only last until the first setTile call, which replaces
// both.
StatTileSlot::StatTileSlot(QWidget* parent)
    : CardFrame(16, parent) {
    m_symbol = new SymbolIcon({}, ViewTint::Orange, 15, {30, 30}, this);
    m_value = new NumericText(this);
    m_value->setFont(roundedDigits(26, QFont::DemiBold));
    m_value->setMinimumScaleFactor(0.7);
    m_label = new TintLabel(Typography::font(TextStyle::Callout), ViewTint::Secondary, this);
    content()->addWidget(m_symbol);
    content()->addWidget(m_value);
    content()->addWidget(m_label);
}

void StatTileSlot::setTile(const QString& value, const QString& label, const QString& symbol, ViewTint tint) {
    m_symbol->setSymbol(symbol, tint);
    m_value->setText(value);
    if (m_label->text() != label)
        m_label->setText(label);
}

// Copies what it needs from the save into labels and keeps no reference to it. There is no way to
// update it: another save needs another row.
SaveRowSlot::SaveRowSlot(const History::Save& save, bool emphasized, QWidget* parent)
    : CardFrame(18, parent) {
    const bool cooled = save.severity == History::Save::Severity::CooledDown;
    if (emphasized) {
        auto* caption =
            new TintLabel(Typography::font(TextStyle::Caption, QFont::DemiBold), ViewTint::Secondary, this);
        caption->setEyebrowStyle(0.6);
        caption->setText(QStringLiteral("Latest heat save"));
        content()->addWidget(caption);
    }
    // Only CooledDown gets the first wording; any other severity is described as a screen rest.
    auto* title = new QLabel(cooled ? QStringLiteral("Cooled your Mac down")
                                    : QStringLiteral("Rested your screen to cool off"),
                             this);
    title->setFont(Typography::font(TextStyle::Headline));
    auto* body = new TintLabel(Typography::font(TextStyle::Body), ViewTint::Secondary, this);
    body->setWordWrap(true);
    body->setText(SaveText::body(save));
    auto* when = new TintLabel(Typography::font(TextStyle::Callout), ViewTint::Tertiary, this);
    // The pattern fixes the order and the 12-hour clock, so 15:05 is written as 3:05 with the
    // afternoon marker; day and month names come from the default locale.
    when->setText(QLocale().toString(save.start.toLocalTime(), QStringLiteral("dddd, MMM d, h:mm AP")));
    content()->addWidget(title);
    content()->addWidget(body);
    content()->addWidget(when);
}

TemperatureCardSlot::TemperatureCardSlot(History& history, double hours, QWidget* parent)
    : CardFrame(18, parent)
    , m_history(history)
    , m_hours(hours) {
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Battery temperature"), this);
    title->setFont(Typography::font(TextStyle::Headline));
    m_window = new TintLabel(Typography::font(TextStyle::Body), ViewTint::Secondary, this);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_window);
    content()->addLayout(header);
    m_body = new TintLabel(Typography::font(TextStyle::Body), ViewTint::Secondary, this);
    m_body->setAlignment(Qt::AlignCenter);
    // Keeps the card at a steady height although the body holds a single line.
    m_body->setMinimumHeight(180);
    content()->addWidget(m_body);
    connect(&m_history, &History::changed, this, &TemperatureCardSlot::refresh);
    refresh();
}

void TemperatureCardSlot::setHours(double hours) {
    m_hours = hours;
    refresh();
}

void TemperatureCardSlot::refresh() {
    m_window->setText(QStringLiteral("Last %1 hours").arg(static_cast<int>(m_hours)));
    // The negative factor moves the start back from now: 12 hours become -43200 seconds. It is
    // worked out anew on each refresh, so the window moves on only when the history or the hours
    // change.
    const QDateTime since = QDateTime::currentDateTime().addSecs(static_cast<qint64>(-m_hours * 3600));
    int readings = 0;
    for (const History::Sample& sample : m_history.samples(since))
        readings += sample.tempC.has_value();
    // One reading isn't enough for a count: five samples of which one has a temperature still show
    // the collecting text.
    m_body->setText(readings >= 2 ? QStringLiteral("%1 readings").arg(readings)
                                  : QStringLiteral("Collecting readings"));
}
