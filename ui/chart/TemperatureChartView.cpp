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

QList<QPointF> baseUnder(const QList<QPointF>& top) {
    if (top.isEmpty())
        return {};
    return {QPointF(top.first().x(), TemperatureChart::yMin),
            QPointF(top.last().x(), TemperatureChart::yMin)};
}

} // namespace

TemperatureChartView::TemperatureChartView(QWidget* parent)
    : QChartView(parent)
    , m_bandsTop(new QLineSeries(this))
    , m_bandsBase(new QLineSeries(this))
    , m_bands(new QAreaSeries(m_bandsTop, m_bandsBase))
    , m_areaTop(new QLineSeries(this))
    , m_areaBase(new QLineSeries(this))
    , m_area(new QAreaSeries(m_areaTop, m_areaBase))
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

    // Later series are drawn on top.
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
    if (all || m_shown.windowStart != data.windowStart || m_shown.now != data.now)
        m_timeAxis->setRange(static_cast<double>(data.windowStart), static_cast<double>(data.now));
    if (all || m_shown.yMax != data.yMax) {
        m_temperatureAxis->setRange(TemperatureChart::yMin, data.yMax);
        showMarks(m_temperatureAxis, TemperatureChart::temperatureMarks(data.yMax));
    }
    if (all || m_shown.temperatures != data.temperatures) {
        m_areaTop->replace(data.temperatures);
        m_areaBase->replace(baseUnder(data.temperatures));
        m_line->replace(data.temperatures);
    }
    if (all || m_shown.awakeBands != data.awakeBands || m_shown.yMax != data.yMax)
        showBands(data.awakeBands, data.yMax);
    if (all || m_shown.windowStart != data.windowStart || m_shown.now != data.now ||
        m_guardTemperature != guardTemperature) {
        m_guard->replace({QPointF(static_cast<double>(data.windowStart), guardTemperature),
                          QPointF(static_cast<double>(data.now), guardTemperature)});
    }
    const QList<TemperatureChart::Mark> marks =
        TemperatureChart::timeMarks(data.windowStart, data.now, (data.now - data.windowStart) / 3'600'000.0);
    const bool marksMoved = all || marks != m_timeMarks;
    if (marksMoved) {
        showMarks(m_timeAxis, marks);
        m_timeMarks = marks;
    }
    const bool gridMoved = marksMoved || m_shown.yMax != data.yMax || m_shown.windowStart != data.windowStart;
    if (marksMoved || m_shown.yMax != data.yMax)
        describe(TemperatureChart::temperatureMarks(data.yMax), marks);
    if (m_guardLabel->text() != guardText) {
        m_guardLabel->setText(guardText);
        m_guardLabel->adjustSize();
    }
    const bool guardMoved = all || m_guardTemperature != guardTemperature || m_shown.yMax != data.yMax;
    m_shown = data;
    m_guardTemperature = guardTemperature;
    if (guardMoved)
        placeGuardLabel();
    if (gridMoved)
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

void TemperatureChartView::showBands(const QList<TimeSpan>& bands, double yMax) {
    // One area over all bands: up the left edge of each, across its top and down its right edge.
    QList<QPointF> top;
    top.reserve(bands.size() * 4);
    for (const TimeSpan& band : bands) {
        const auto start = static_cast<double>(band.start);
        const auto end = static_cast<double>(band.end);
        top << QPointF(start, TemperatureChart::yMin) << QPointF(start, yMax) << QPointF(end, yMax)
            << QPointF(end, TemperatureChart::yMin);
    }
    m_bandsTop->replace(top);
    m_bandsBase->replace(baseUnder(top));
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
    const QColor orange = Theme::color(ColorRole::Orange, this);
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

    QPen guard(Theme::color(ColorRole::Red, this, 0.5), 1);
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
