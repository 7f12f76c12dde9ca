#pragma once

#include "Card.h"
#include "TemperatureChartData.h"

class AwakeController;
class History;
class StyledLabel;
class TemperatureChartView;

// The battery temperature over the `hours` before now, on a card padded by 18: the heading "Battery
// temperature" with "Last {hours} hours", then the chart and its legend, or the empty state
// "Collecting readings" while the window holds fewer than two readings with a temperature.
//
// It rebuilds after every change of the history and of the controller's heat sensitivity, taking
// the window's end from the controller's clock; while hidden it only notes that it is stale and
// rebuilds when shown. A rebuild changes only what differs from what is shown. The controller and
// the history must outlive the card. Main thread only.
class TemperatureCard : public Card {
    Q_OBJECT

public:
    TemperatureCard(double hours, AwakeController& controller, History& history, QWidget* parent = nullptr);

    double hours() const { return m_hours; }
    void setHours(double hours);

    // Recomputes the chart data now (also while hidden).
    void rebuild();

    // What is shown, for tests.
    bool showsChart() const;
    const TemperatureChartView& chart() const { return *m_chart; }
    QString caption() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildWhenShown();

    double m_hours;
    AwakeController& m_controller;
    History& m_history;
    bool m_stale = true;
    StyledLabel* m_caption;
    TemperatureChartView* m_chart;
    QWidget* m_legend;
    QWidget* m_empty;
};
