#include "OverviewView.h"

#include "AwakeController.h"
#include "Controls.h"
#include "HeatBanner.h"
#include "HeroCard.h"
#include "OverviewPresentation.h"
#include "Placeholders.h"
#include "Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace OverviewPresentation;

namespace {

// A column at most `maxWidth` wide, centred in the scroll area's width.
QWidget* centredColumn(QScrollArea* area, int maxWidth, QVBoxLayout*& column) {
    auto* canvas = new QWidget(area);
    canvas->setObjectName(QStringLiteral("canvas"));
    auto* centring = new QHBoxLayout(canvas);
    centring->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(canvas);
    inner->setMaximumWidth(maxWidth);
    column = new QVBoxLayout(inner);
    column->setContentsMargins(24, 24, 24, 24);
    centring->addStretch(0);
    centring->addWidget(inner, 1);
    centring->addStretch(0);
    area->setWidget(canvas);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return inner;
}

void setIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

} // namespace

OverviewView::OverviewView(AwakeController& controller, History& history, QWidget* parent)
    : QScrollArea(parent)
    , m_controller(controller)
    , m_history(history) {
    setObjectName(QStringLiteral("overview"));
    setAccessibleName(QStringLiteral("Overview"));
    centredColumn(this, 920, m_column);
    m_column->setSpacing(18);
    m_column->addWidget(new HeroCard(controller, this));
    m_column->addWidget(new HeatBanner(controller, this));
    m_column->addWidget(buildReadingCards());
    m_column->addWidget(buildSummary());
    m_latestHolder = new QWidget(this);
    auto* latestLayout = new QVBoxLayout(m_latestHolder);
    latestLayout->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_latestHolder);
    m_column->addWidget(new TemperatureCardSlot(history, 12, this));
    m_column->addStretch(1);

    connect(&m_controller, &AwakeController::readingChanged, this, &OverviewView::refreshReadings);
    connect(&m_controller, &AwakeController::sensitivityChanged, this, &OverviewView::refreshReadings);
    connect(&m_history, &History::changed, this, &OverviewView::refreshHistory);
    refreshReadings();
    refreshHistory();
}

QWidget* OverviewView::buildReadingCards() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        auto* card = new CardFrame(18, row);
        card->content()->setSpacing(10);
        ReadingCardView& view = m_cards[i];
        auto* header = new QHBoxLayout;
        header->setSpacing(6);
        view.symbol = new SymbolIcon({}, ViewTint::Secondary, Typography::pixelSize(TextStyle::Subheadline),
                                     {16, 16}, card);
        view.title =
            new TintLabel(Typography::font(TextStyle::Subheadline, QFont::Medium), ViewTint::Secondary, card);
        header->addWidget(view.symbol);
        header->addWidget(view.title);
        header->addStretch(1);
        card->content()->addLayout(header);
        view.value = new QLabel(card);
        view.value->setFont(roundedDigits(28, QFont::DemiBold));
        card->content()->addWidget(view.value);
        auto* indicator = new ThinProgressBar(6, card);
        view.indicator = indicator;
        card->content()->addWidget(indicator);
        view.caption = new TintLabel(Typography::font(TextStyle::Callout), ViewTint::Secondary, card);
        card->content()->addWidget(view.caption);
        card->content()->addStretch(1);
        layout->addWidget(card, 1, Qt::AlignTop);
    }
    static_cast<ThinProgressBar*>(m_cards[0].indicator)->setAccessibleName(QStringLiteral("Battery level"));
    m_cards[1].indicator->setAccessibleName(QStringLiteral("Temperature"));
    m_cards[2].indicator->setAccessibleName(QStringLiteral("Heat level"));
    return row;
}

QWidget* OverviewView::buildSummary() {
    auto* summary = new QWidget(this);
    auto* layout = new QVBoxLayout(summary);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* heading = new QLabel(QStringLiteral("What Glowmere has done for you"), summary);
    heading->setFont(Typography::font(TextStyle::Title3, QFont::DemiBold));
    layout->addWidget(heading);
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(14);
    for (StatTileSlot*& tile : m_tiles) {
        tile = new StatTileSlot(summary);
        tiles->addWidget(tile, 1);
    }
    layout->addLayout(tiles);
    return summary;
}

void OverviewView::refreshReadings() {
    const PowerReading& reading = m_controller.reading();
    const HeatSensitivity sensitivity = m_controller.sensitivity();
    const BatteryCard battery = batteryCard(reading);
    const HeatThresholds limits = thresholds(sensitivity);
    const std::array<ReadingCard, 3> cards{battery.card, temperatureCard(reading, sensitivity),
                                           heatLevelCard(reading)};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        m_cards[i].symbol->setSymbol(cards[i].symbol, cards[i].headerTint);
        setIfChanged(m_cards[i].title, cards[i].title);
        setIfChanged(m_cards[i].value, cards[i].value);
        setIfChanged(m_cards[i].caption, cards[i].caption);
    }
    auto* gauge = static_cast<ThinProgressBar*>(m_cards[0].indicator);
    gauge->setFraction(battery.gauge / 100);
    gauge->setTint(battery.gaugeTint);
    // Stand-ins until the temperature bar and thermal meter are in: the same scales as bars.
    auto* bar = static_cast<ThinProgressBar*>(m_cards[1].indicator);
    bar->setFraction(reading.batteryTempC ? (std::clamp(*reading.batteryTempC, 20.0, 50.0) - 20) / 30 : 0);
    bar->setTint(reading.batteryTempC && *reading.batteryTempC >= limits.screenRest ? ViewTint::Red
                                                                                    : ViewTint::Orange);
    auto* meter = static_cast<ThinProgressBar*>(m_cards[2].indicator);
    const int state = static_cast<int>(reading.thermal);
    meter->setFraction(state >= 0 && state <= 3 ? (state + 1) / 4.0 : 0);
    meter->setTint(thermalTint(reading.thermal));
}

void OverviewView::refreshHistory() {
    const History::Stats stats = m_history.stats(std::nullopt);
    const auto tiles = summaryTiles(stats);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        m_tiles[i]->setTile(tiles[i].value, tiles[i].label, tiles[i].symbol, tiles[i].tint);

    const auto latest = latestSave(m_history.visibleSaves());
    if (latest == m_latestSave)
        return;
    m_latestSave = latest;
    delete m_latest;
    m_latest = nullptr;
    if (!latest)
        return;
    // The emphasized row with the "All activity" link over its top-right corner, 18 in from it.
    m_latest = new QWidget(m_latestHolder);
    auto* grid = new QGridLayout(m_latest);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new SaveRowSlot(*latest, true, m_latest), 0, 0);
    auto* corner = new QWidget(m_latest);
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 18, 18, 0);
    auto* link = new PlainButton(QStringLiteral("All activity"), {}, Typography::font(TextStyle::Callout),
                                 ViewTint::Accent, corner);
    connect(link, &QAbstractButton::clicked, this, &OverviewView::showActivity);
    cornerLayout->addWidget(link);
    grid->addWidget(corner, 0, 0, Qt::AlignTop | Qt::AlignRight);
    m_latestHolder->layout()->addWidget(m_latest);
}
