#include "TemperatureChartView.h"

#include "Theme.h"
#include "Typography.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QLineSeries>

namespace {

constexpr double msecsPerSecond = 1000;
constexpr double msecsPerHour = 3600 * msecsPerSecond;

// The chart's x runs in seconds before now (0 is now), so that a window of the same length keeps the
// same scale as time moves on: only the data move, never the axis.
double secondsBefore(qint64 msecs, qint64 now) {
    return static_cast<double>(msecs - now) / msecsPerSecond;
}

} // namespace

TemperatureChartView::TemperatureChartView(QWidget* parent)
    : QChartView(parent)
    , m_bandsTop(new QLineSeries(this))
    , m_bands(new QAreaSeries(m_bandsTop))
    , m_areaTop(new QLineSeries(this))
    , m_area(new QAreaSeries(m_areaTop))
    , m_line(new QLineSeries)
    , m_guard(new QLineSeries)
    , m_temperatureAxis(new QCategoryAxis)
    , m_timeAxis(new QCategoryAxis)
    , m_guardLabel(new QLabel(this))
    , m_grid(new QGraphicsPathItem(chart())) {
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setMargins(QMargins());
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);

    // Later series are drawn on top. Without a lower series an area reaches down to the bottom of
    // the plot, 20 °C.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(m_bands), static_cast<QAbstractSeries*>(m_area),
          static_cast<QAbstractSeries*>(m_line), static_cast<QAbstractSeries*>(m_guard)})
        chart->addSeries(series);

    for (QCategoryAxis* axis : {m_timeAxis, m_temperatureAxis}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setLineVisible(false);
        axis->setGridLineVisible(false);
    }
    m_grid->setZValue(-1);
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_temperatureAxis, Qt::AlignRight);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(m_timeAxis);
        series->attachAxis(m_temperatureAxis);
    }

    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::NoBrush);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(tr("Battery temperature chart"));

    connect(chart, &QChart::plotAreaChanged, this, [this] {
        placeGuardLabel();
        drawGrid();
    });
    applyLook();
}

void TemperatureChartView::display(const TemperatureChartData& data, double guardTemperature,
                                   const QString& guardText) {
    // The first call shows everything.
    const bool all = !m_displayed;
    m_displayed = true;
    const qint64 window = data.now - data.windowStart;
    const bool windowChanged = all || window != m_shown.now - m_shown.windowStart;
    const bool nowMoved = all || data.now != m_shown.now;
    const bool yMaxChanged = all || data.yMax != m_shown.yMax;
    const bool guardMoved = all || guardTemperature != m_guardTemperature;

    if (windowChanged)
        m_timeAxis->setRange(-static_cast<double>(window) / msecsPerSecond, 0);
    if (yMaxChanged) {
        m_temperatureAxis->setRange(TemperatureChart::yMin, data.yMax);
        showMarks(m_temperatureAxis, TemperatureChart::temperatureMarks(data.yMax));
    }
    if (nowMoved || data.temperatures != m_shown.temperatures) {
        QList<QPointF> points;
        points.reserve(data.temperatures.size());
        for (const QPointF& reading : data.temperatures)
            points.append(QPointF(secondsBefore(static_cast<qint64>(reading.x()), data.now), reading.y()));
        m_areaTop->replace(points);
        m_line->replace(points);
    }
    if (nowMoved || yMaxChanged || data.awakeBands != m_shown.awakeBands)
        showBands(data.awakeBands, data.now, data.yMax);
    if (windowChanged || guardMoved) {
        m_guard->replace({QPointF(-static_cast<double>(window) / msecsPerSecond, guardTemperature),
                          QPointF(0, guardTemperature)});
    }
    const QList<TemperatureChart::Mark> marks =
        TemperatureChart::timeMarks(data.windowStart, data.now, static_cast<double>(window) / msecsPerHour);
    const bool marksChanged = all || marks != m_timeMarks;
    if (marksChanged || nowMoved) {
        QList<TemperatureChart::Mark> placed;
        for (const TemperatureChart::Mark& mark : marks)
            placed.append({secondsBefore(static_cast<qint64>(mark.value), data.now), mark.label});
        showMarks(m_timeAxis, placed);
        m_timeMarks = marks;
    }
    if (marksChanged || yMaxChanged)
        describe(TemperatureChart::temperatureMarks(data.yMax), marks);
    if (m_guardLabel->text() != guardText) {
        m_guardLabel->setText(guardText);
        m_guardLabel->adjustSize();
    }

    m_shown = data;
    m_guardTemperature = guardTemperature;
    if (guardMoved || yMaxChanged)
        placeGuardLabel();
    if (marksChanged || nowMoved || yMaxChanged)
        drawGrid();
}

void TemperatureChartView::drawGrid() {
    const QRectF plot = chart()->plotArea();
    const double span = m_shown.yMax - TemperatureChart::yMin;
    const double window = static_cast<double>(m_shown.now - m_shown.windowStart);
    if (plot.isEmpty() || span <= 0 || window <= 0)
        return;
    QPainterPath grid;
    for (const TemperatureChart::Mark& mark : m_timeMarks) {
        const double x =
            plot.left() + (mark.value - static_cast<double>(m_shown.windowStart)) / window * plot.width();
        grid.moveTo(x, plot.top());
        grid.lineTo(x, plot.bottom());
    }
    for (const TemperatureChart::Mark& mark : TemperatureChart::temperatureMarks(m_shown.yMax)) {
        const double y = plot.bottom() - (mark.value - TemperatureChart::yMin) / span * plot.height();
        grid.moveTo(plot.left(), y);
        grid.lineTo(plot.right(), y);
    }
    m_grid->setPath(grid);
}

void TemperatureChartView::describe(const QList<TemperatureChart::Mark>& temperatures,
                                    const QList<TemperatureChart::Mark>& times) {
    // The axis labels are painted; assistive technology reads them here.
    const auto texts = [](const QList<TemperatureChart::Mark>& marks) {
        QStringList labels;
        for (const TemperatureChart::Mark& mark : marks)
            labels << mark.label;
        return labels.join(QStringLiteral(", "));
    };
    setAccessibleDescription(texts(temperatures) + QStringLiteral("; ") + texts(times));
}

QString TemperatureChartView::guardText() const {
    return m_guardLabel->text();
}

QStringList TemperatureChartView::timeLabels() const {
    QStringList labels;
    for (const TemperatureChart::Mark& mark : m_timeMarks)
        labels << mark.label;
    return labels;
}

void TemperatureChartView::showBands(const QList<TimeSpan>& bands, qint64 now, double yMax) {
    // One area over all bands: up the left edge of each, across its top and down its right edge.
    QList<QPointF> top;
    top.reserve(bands.size() * 4);
    for (const TimeSpan& band : bands) {
        const double start = secondsBefore(band.start, now);
        const double end = secondsBefore(band.end, now);
        top << QPointF(start, TemperatureChart::yMin) << QPointF(start, yMax) << QPointF(end, yMax)
            << QPointF(end, TemperatureChart::yMin);
    }
    m_bandsTop->replace(top);
}

void TemperatureChartView::showMarks(QCategoryAxis* axis, const QList<TemperatureChart::Mark>& marks) {
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    // Each label sits on the high end of its category; the first category is a sliver below its mark.
    if (!marks.isEmpty())
        axis->setStartValue(marks.first().value - 1e-3);
    for (const TemperatureChart::Mark& mark : marks)
        axis->append(mark.label, mark.value);
}

void TemperatureChartView::placeGuardLabel() {
    // Above the rule's leading end. The chart fills the view, so its coordinates are the view's.
    const QRectF plot = chart()->plotArea();
    const double span = m_shown.yMax - TemperatureChart::yMin;
    if (plot.isEmpty() || span <= 0)
        return;
    const double ruleY = plot.bottom() - (m_guardTemperature - TemperatureChart::yMin) / span * plot.height();
    m_guardLabel->move(qRound(plot.left()), qRound(ruleY) - 2 - m_guardLabel->height());
}

void TemperatureChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (Theme::isSchemeChange(event))
        applyLook();
}

void TemperatureChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placeGuardLabel();
}

void TemperatureChartView::applyLook() {
    const QColor orange = Theme::fillColor(ColorRole::Orange, this);
    m_bands->setBrush(Theme::withOpacity(orange, 0.08));
    m_bands->setPen(Qt::NoPen);

    // Spans the area's own height: from its hottest reading down to the base.
    QLinearGradient fill(0, 0, 0, 1);
    fill.setCoordinateMode(QGradient::ObjectBoundingMode);
    fill.setColorAt(0, Theme::withOpacity(orange, 0.25));
    fill.setColorAt(1, Theme::withOpacity(orange, 0));
    m_area->setBrush(fill);
    m_area->setPen(Qt::NoPen);

    QPen line(orange, 2);
    line.setCapStyle(Qt::RoundCap);
    line.setJoinStyle(Qt::RoundJoin);
    m_line->setPen(line);

    QPen guard(Theme::fillColor(ColorRole::Red, this, 0.5), 1);
    guard.setDashPattern({4, 4});
    guard.setCapStyle(Qt::FlatCap);
    m_guard->setPen(guard);

    const QFont labels = Typography::font(TextStyle::Caption2);
    m_grid->setPen(QPen(Theme::color(ColorRole::Separator, this, 0.6), 1));
    for (QCategoryAxis* axis : {m_timeAxis, m_temperatureAxis}) {
        axis->setLabelsColor(Theme::color(ColorRole::SecondaryText, this));
        axis->setLabelsFont(labels);
    }
    m_guardLabel->setFont(labels);
    QPalette annotation = m_guardLabel->palette();
    annotation.setColor(QPalette::WindowText, Theme::color(ColorRole::Red, this, 0.8));
    m_guardLabel->setPalette(annotation);
    m_guardLabel->adjustSize();
    placeGuardLabel();
}
