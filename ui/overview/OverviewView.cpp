/*
 * Stacks the overview's blocks in one scrolling column and refreshes them along two separate
 * paths. Readings, sensitivity and temperature unit lead to refreshReadings, which updates the
 * three cards and their indicators; history changes lead to refreshHistory, which updates the
 * summary tiles and the latest save. Widgets are built once and then changed in place, except
 * headers, tiles and the save row, which are replaced when their fixed contents differ. The
 * constructor builds all containers before it calls both refreshes, as these write straight into
 * them.
 */
#include "OverviewView.h"

#include "AwakeController.h"
#include "Card.h"
#include "CardHeader.h"
#include "CentredColumn.h"
#include "Controls.h"
#include "HeatBanner.h"
#include "HeroCard.h"
#include "Mirroring.h"
#include "SaveRow.h"
#include "StatTile.h"
#include "TemperatureBar.h"
#include "TemperatureCard.h"
#include "ThermalMeter.h"
#include "TintColor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace OverviewPresentation;

OverviewView::OverviewView(AwakeController& controller, History& history, QWidget* parent)
    : QScrollArea(parent)
    , m_controller(controller)
    , m_history(history) {
    setObjectName(QStringLiteral("overview"));
    setAccessibleName(OverviewPresentation::Text::paneName());
    m_column = centredColumn(this, 920);
    m_column->setSpacing(18);
    // The layout already sits on this widget, so blocks created with it as parent don't have to
    // change parents when they are added.
    QWidget* inner = m_column->parentWidget();
    m_column->addWidget(new HeroCard(controller, inner));
    m_column->addWidget(new HeatBanner(controller, inner));
    m_column->addWidget(buildReadingCards());
    m_column->addWidget(buildSummary());
    // Holds the place between the summary and the temperature card, so that the save row can be
    // deleted and made again without finding its position in the column.
    m_latestHolder = new QWidget(inner);
    auto* latestLayout = new QVBoxLayout(m_latestHolder);
    latestLayout->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_latestHolder);
    m_column->addWidget(new TemperatureCard(12, controller, history, inner));
    m_column->addStretch(1);
    // Only blocks already in the column are reached, so this follows the last addWidget. A block
    // added later would keep its own size policy and could be squeezed.
    keepBlockHeights(m_column);

    connect(&m_controller, &AwakeController::readingChanged, this, &OverviewView::refreshReadings);
    connect(&m_controller, &AwakeController::sensitivityChanged, this, &OverviewView::refreshReadings);
    connect(&m_controller, &AwakeController::temperatureUnitChanged, this, &OverviewView::refreshReadings);
    connect(&m_history, &History::changed, this, &OverviewView::refreshHistory);
    refreshReadings();
    refreshHistory();
}

QWidget* OverviewView::buildReadingCards() {
    auto* row = new QWidget(m_column->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    // These values only give the indicators a valid start; refreshReadings sets them again at the
    // end of the constructor.
    const PowerReading& reading = m_controller.reading();
    const HeatThresholds limits = thresholds(m_controller.sensitivity());
    m_batteryGauge = new ThinProgressBar(6);
    m_batteryGauge->setAccessibleName(OverviewPresentation::Text::batteryGaugeName());
    m_temperatureBar =
        new TemperatureBar(reading.batteryTempC, limits.resume, limits.screenRest, limits.sleep);
    // The thermal state is limited to the range 0 to 3, here and in refreshReadings: a raw value
    // of 5 becomes 3.
    m_thermalMeter = new ThermalMeter(std::clamp(static_cast<int>(reading.thermal), 0, 3));
    // The order must match the indexes in refreshReadings: battery 0, temperature 1, heat level 2.
    // Otherwise an indicator would sit under another card's value.
    const std::array<QWidget*, 3> indicators{m_batteryGauge, m_temperatureBar, m_thermalMeter};
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        auto* content = new QWidget;
        ReadingCardView& view = m_cards[i];
        view.layout = new QVBoxLayout(content);
        view.layout->setContentsMargins(0, 0, 0, 0);
        view.layout->setSpacing(10);
        view.value = new QLabel(content);
        view.value->setFont(roundedDigits(28, QFont::DemiBold));
        Mirroring::alignLeading(*view.value);
        view.caption = new TintLabel(Typography::font(TextStyle::Callout), ViewTint::Secondary, content);
        view.layout->addWidget(view.value);
        // The indicators were created without a parent; this hands them to the card's content,
        // which deletes them with itself.
        indicators[i]->setParent(content);
        view.layout->addWidget(indicators[i]);
        view.layout->addWidget(view.caption);
        // Takes up spare height at the bottom, so values and indicators stay at the top when a
        // neighbouring card is taller.
        view.layout->addStretch(1);
        layout->addWidget(new Card(18, content, row), 1);
    }
    return row;
}

QWidget* OverviewView::buildSummary() {
    auto* summary = new QWidget(m_column->parentWidget());
    auto* layout = new QVBoxLayout(summary);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* heading = new QLabel(OverviewPresentation::Text::summaryTitle(), summary);
    heading->setFont(Typography::font(TextStyle::Title3, QFont::DemiBold));
    layout->addWidget(heading);
    // Stays empty here; refreshHistory adds the tiles and later swaps single ones in place.
    m_tileRow = new QHBoxLayout;
    m_tileRow->setSpacing(14);
    layout->addLayout(m_tileRow);
    return summary;
}

// Fills one card and touches its header as little as possible: a new symbol or title replaces it,
// a new tint alone recolours it, and otherwise it stays. On the first call the header is null,
// which leads to the first branch, where deleting null does nothing.
void OverviewView::showCard(ReadingCardView& view, const ReadingCard& card) {
    // A header's symbol is fixed at construction: a new symbol or title needs a new header.
    if (!view.header || card.symbol != view.shown.symbol || card.title != view.shown.title) {
        delete view.header;
        view.header = new CardHeader(card.title, card.symbol, colorRole(card.headerTint));
        // Index 0 puts the header above the value, where the old one was; appending would place it
        // below the stretch.
        view.layout->insertWidget(0, view.header);
    } else if (card.headerTint != view.shown.headerTint) {
        view.header->setTint(colorRole(card.headerTint));
    }
    // Stored only after the comparisons above, which need the card shown before.
    view.shown = card;
    setTextIfChanged(view.value, card.value);
    setTextIfChanged(view.caption, card.caption);
}

void OverviewView::refreshReadings() {
    const PowerReading& reading = m_controller.reading();
    const HeatSensitivity sensitivity = m_controller.sensitivity();
    const BatteryCard battery = batteryCard(reading);
    showCard(m_cards[0], battery.card);
    showCard(m_cards[1], temperatureCard(reading, sensitivity));
    showCard(m_cards[2], heatLevelCard(reading));
    m_batteryGauge->setFraction(battery.gauge / 100);
    m_batteryGauge->setTint(battery.gaugeTint);
    const HeatThresholds limits = thresholds(sensitivity);
    m_temperatureBar->setThresholds(limits.resume, limits.screenRest, limits.sleep);
    m_temperatureBar->setTemperature(reading.batteryTempC);
    m_thermalMeter->setState(std::clamp(static_cast<int>(reading.thermal), 0, 3));
}

void OverviewView::refreshHistory() {
    const auto tiles = summaryTiles(m_history.stats(std::nullopt));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // A reference to the array's slot, so that the assignment at the end of the loop stores
        // the new tile in m_tiles.
        StatTile*& tile = m_tiles[i];
        // The label turns singular at exactly one; a tile's label is fixed, so it is made anew then.
        if (tile && tile->label() == tiles[i].label) {
            tile->setValue(tiles[i].value);
            continue;
        }
        auto* fresh = new StatTile(tiles[i].value, tiles[i].label, tiles[i].symbol, colorRole(tiles[i].tint),
                                   m_column->parentWidget());
        if (tile) {
            // Swapping in place keeps the tiles in order, where adding would move the new one to
            // the end. The old tile must be deleted separately, since the layout only lets go of
            // it.
            m_tileRow->replaceWidget(tile, fresh);
            delete tile;
        } else {
            m_tileRow->addWidget(fresh, 1);
        }
        tile = fresh;
    }

    const auto latest = latestSave(m_history.visibleSaves());
    // Most of the history can change without a new latest save, and the row is then kept. At the
    // start both sides may be empty, which rightly leaves m_latest null.
    if (latest == m_latestSave)
        return;
    m_latestSave = latest;
    delete m_latest;
    // Needed before the early return below: the next call deletes m_latest again, and a pointer
    // left over from this one would be deleted twice.
    m_latest = nullptr;
    if (!latest)
        return;
    // The emphasized row with the "All activity" link over its top-right corner, 18 in from it.
    m_latest = new QWidget(m_latestHolder);
    auto* grid = new QGridLayout(m_latest);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new SaveRow(*latest, true, m_latest), 0, 0);
    // Shares cell 0,0 with the save row and is created after it, so it lies on top. The alignment
    // keeps it at its own size in the corner instead of covering the whole row.
    auto* corner = new QWidget(m_latest);
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 18, 18, 0);
    auto* link = new PlainButton(OverviewPresentation::Text::allActivity(), {},
                                 Typography::font(TextStyle::Callout), ViewTint::Accent, corner);
    connect(link, &QAbstractButton::clicked, this, &OverviewView::showActivity);
    cornerLayout->addWidget(link);
    grid->addWidget(corner, 0, 0, Qt::AlignTop | Qt::AlignRight);
    m_latestHolder->layout()->addWidget(m_latest);
}
