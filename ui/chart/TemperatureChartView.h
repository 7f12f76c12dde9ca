#pragma once

#include "TemperatureChartData.h"

#include <QChartView>

class QAreaSeries;
class QCategoryAxis;
class QGraphicsPathItem;
class QLabel;
class QLineSeries;

// The chart of the temperature card on Qt Charts, drawn back to front: the awake bands, the
// temperature area and its line (both straight between readings), the dashed guard rule with its
// annotation, the temperature axis from 20 °C every 10° and the time axis.
//
// display() changes only the parts whose data differ from what is shown, so a rebuild in which
// nothing moved costs no more than the comparison. Main thread only.
class TemperatureChartView : public QChartView {
    Q_OBJECT

public:
    explicit TemperatureChartView(QWidget* parent = nullptr);

    // Shows `data` with the guard rule at `guardTemperature`, annotated with `guardText`.
    void display(const TemperatureChartData& data, double guardTemperature, const QString& guardText);

    // What is shown, for tests and the accessibility description.
    const TemperatureChartData& shown() const { return m_shown; }
    QString guardText() const;
    QStringList timeLabels() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();
    void showBands(const QList<TimeSpan>& bands, double yMax);
    static void showMarks(QCategoryAxis* axis, const QList<TemperatureChart::Mark>& marks);
    void placeGuardLabel();
    void drawGrid();
    void describe(const QList<TemperatureChart::Mark>& temperatures,
                  const QList<TemperatureChart::Mark>& times);

    QLineSeries* m_bandsTop;
    QLineSeries* m_bandsBase;
    QAreaSeries* m_bands;
    QLineSeries* m_areaTop;
    QLineSeries* m_areaBase;
    QAreaSeries* m_area;
    QLineSeries* m_line;
    QLineSeries* m_guard;
    QCategoryAxis* m_temperatureAxis;
    QCategoryAxis* m_timeAxis;
    QLabel* m_guardLabel;
    // Grid lines at the marks only: the axes' own grids also rule the plot's edges.
    QGraphicsPathItem* m_grid;

    bool m_displayed = false;
    TemperatureChartData m_shown;
    double m_guardTemperature = 0;
    QList<TemperatureChart::Mark> m_timeMarks;
};
