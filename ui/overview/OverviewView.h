#pragma once

#include "History.h"
#include "OverviewPresentation.h"

#include <QScrollArea>

#include <array>
#include <optional>

class AwakeController;
class CardHeader;
class StatTile;
class TemperatureBar;
class ThermalMeter;
class ThinProgressBar;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The main window's first pane: the hero card, the heat banner, the battery, temperature and heat level
// cards, what Glowmere has done over the whole history, the latest heat save and the last 12 hours of
// temperature. A scrolling column at most 920 wide, centred.
//
// Follows the controller's and the history's signals; a part is rebuilt only when what it shows has
// changed. Main thread only.
class OverviewView : public QScrollArea {
    Q_OBJECT
public:
    OverviewView(AwakeController& controller, History& history, QWidget* parent = nullptr);

signals:
    // "All activity" was clicked.
    void showActivity();

private:
    // A reading card's header, big value and caption; its indicator is kept apart.
    struct ReadingCardView {
        QVBoxLayout* layout = nullptr;
        CardHeader* header = nullptr;
        OverviewPresentation::ReadingCard shown;
        QLabel* value = nullptr;
        QLabel* caption = nullptr;
    };

    QWidget* buildReadingCards();
    QWidget* buildSummary();
    void refreshReadings();
    void refreshHistory();
    void showCard(ReadingCardView& view, const OverviewPresentation::ReadingCard& card);

    AwakeController& m_controller;
    History& m_history;
    QVBoxLayout* m_column;

    std::array<ReadingCardView, 3> m_cards{};
    ThinProgressBar* m_batteryGauge = nullptr;
    TemperatureBar* m_temperatureBar = nullptr;
    ThermalMeter* m_thermalMeter = nullptr;
    QHBoxLayout* m_tileRow = nullptr;
    std::array<StatTile*, 4> m_tiles{};
    QWidget* m_latestHolder;
    QWidget* m_latest = nullptr;
    std::optional<History::Save> m_latestSave;
};
