#pragma once

#include "ActivityPresentation.h"
#include "History.h"

#include <QWidget>

#include <array>

class SegmentedPicker;
class SessionTable;
class AwakeController;
class StatTile;
class TemperatureCard;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The activity pane: a period picker (7 Days, 30 Days, All Time; All Time each time the pane is made)
// above a scrolling column of the period's four figures, its heat saves, the temperature chart and the
// newest 100 sessions as a striped table.
//
// Follows the history's signal and the picker (the controller gives the time and the chart's heat guard
// line); a part is rebuilt only when what it shows has changed. Main thread only.
class ActivityView : public QWidget {
    Q_OBJECT
public:
    ActivityView(AwakeController& controller, History& history, QWidget* parent = nullptr);

    ActivityPresentation::Period period() const { return m_period; }
    void setPeriod(ActivityPresentation::Period period);

private:
    QWidget* buildTiles();
    QWidget* section(const QString& title, const QString& subtitle, QWidget* content);
    QWidget* buildSessions();
    void refresh();
    void showSaves(const QList<History::Save>& saves);

    History& m_history;
    AwakeController& m_controller;
    ActivityPresentation::Period m_period = ActivityPresentation::Period::All;
    SegmentedPicker* m_picker;
    std::array<StatTile*, 4> m_tiles{};
    QWidget* m_saves;
    QList<History::Save> m_shownSaves;
    bool m_savesShown = false;
    TemperatureCard* m_temperature;
    QWidget* m_noSessions;
    SessionTable* m_table;
};
