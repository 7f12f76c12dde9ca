#pragma once

#include "History.h"

#include <QScrollArea>

#include <array>
#include <functional>
#include <optional>

class AwakeController;
class HeroCard;
class HeatBanner;
class StatTileSlot;
class TemperatureCardSlot;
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
    QWidget* buildReadingCards();
    QWidget* buildSummary();
    void refreshReadings();
    void refreshHistory();

    AwakeController& m_controller;
    History& m_history;
    QVBoxLayout* m_column;

    struct ReadingCardView {
        class SymbolIcon* symbol;
        QLabel* title;
        QLabel* value;
        QLabel* caption;
        QWidget* indicator;
    };
    std::array<ReadingCardView, 3> m_cards{};
    std::array<StatTileSlot*, 4> m_tiles{};
    QWidget* m_latestHolder;
    QWidget* m_latest = nullptr;
    std::optional<History::Save> m_latestSave;
};
