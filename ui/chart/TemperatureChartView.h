#pragma once

#include "TemperatureChartData.h"

#include <QChartView>

class QAreaSeries;
class QGraphicsPathItem;
class QLineSeries;
class QValueAxis;
class StyledLabel;

// The chart of the temperature card on Qt Charts, drawn back to front: the awake bands, the
// temperature area and its line (both straight between readings), the dashed guard rule with its
// annotation, the temperature marks from 20 °C every 10° and the time marks, each mark a grid line
// with its label.
//
// The labels and the annotation are labels over the plot, so that assistive technology reads them
// as they are shown; Qt Charts draws the series. display() changes only the parts whose data differ
// from what is shown, so a rebuild in which nothing moved costs no more than the comparison; the
// time axis counts seconds before now, so that as the window slides only the data move and Qt
// Charts never re-lays every series for a new axis range. Main thread only.
class TemperatureChartView : public QChartView {
    Q_OBJECT

public:
    explicit TemperatureChartView(QWidget* parent = nullptr);

    // Shows `data` with the guard rule at `guardTemperature`, annotated with `guardText`.
    void display(const TemperatureChartData& data, double guardTemperature, const QString& guardText);

    // What is shown, for tests.
    const TemperatureChartData& shown() const { return m_shown; }
    QString guardText() const;
    QStringList timeLabels() const;
    QStringList temperatureLabels() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();
    void layOutPlot();
    void showBands(const QList<TimeSpan>& bands, qint64 now, double yMax);
    void label(QList<StyledLabel*>& labels, const QList<TemperatureChart::Mark>& marks);
    // Puts the grid lines, the mark labels and the annotation where the plot has them now.
    void placeMarks();

    QLineSeries* m_bandsTop;
    QAreaSeries* m_bands;
    QLineSeries* m_areaTop;
    QAreaSeries* m_area;
    QLineSeries* m_line;
    QLineSeries* m_guard;
    QValueAxis* m_timeAxis;
    QValueAxis* m_temperatureAxis;
    QGraphicsPathItem* m_grid;
    StyledLabel* m_guardLabel;
    QList<StyledLabel*> m_timeLabels;
    QList<StyledLabel*> m_temperatureLabels;

    bool m_displayed = false;
    TemperatureChartData m_shown;
    double m_guardTemperature = 0;
    QList<TemperatureChart::Mark> m_timeMarks;
    QList<TemperatureChart::Mark> m_temperatureMarks;
};
