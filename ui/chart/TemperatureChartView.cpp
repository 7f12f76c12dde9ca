/*
 * Draws the readings, the kept-awake bands and the guard line as chart series, and adds its own
 * grid and text labels, since the axes only scale. display() compares new data with the last
 * shown, updates the series, ranges and labels that differ, stores the data and then calls
 * placeMarks(). That method turns the stored marks into pixels within the plot, whose rectangle
 * layOutPlot() derives from the view's size. It therefore also runs after a resize or a change of
 * the plot area. Colours are set apart from the data, by applyLook().
 */
#include "TemperatureChartView.h"

#include "StyledLabel.h"
#include "Theme.h"
#include "Typography.h"

#include <QAreaSeries>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr double msecsPerSecond = 1000;
constexpr double msecsPerHour = 3600 * msecsPerSecond;
// Between the plot and the labels of its marks.
constexpr int labelGap = 6;

// The chart's x runs in seconds before now (0 is now), so that a window of the same length keeps the
// same scale as time moves on: only the data move, never the axis.
double secondsBefore(qint64 msecs, qint64 now) {
    // Subtracts as integers before converting: a reading taken 90 minutes before now is -5,400,000
    // ms and becomes -5400.
    return static_cast<double>(msecs - now) / msecsPerSecond;
}

} // namespace

// The two top lines only bound their areas and are never added to the chart. An area series does
// not own its boundary, so they get this view as parent, while the chart takes over the series and
// axes added to it. Members are initialised in the order of their declaration, so each boundary
// must be declared before its area.
TemperatureChartView::TemperatureChartView(QWidget* parent)
    : QChartView(parent)
    , m_bandsTop(new QLineSeries(this))
    , m_bands(new QAreaSeries(m_bandsTop))
    , m_areaTop(new QLineSeries(this))
    , m_area(new QAreaSeries(m_areaTop))
    , m_line(new QLineSeries)
    , m_guard(new QLineSeries)
    , m_timeAxis(new QValueAxis)
    , m_temperatureAxis(new QValueAxis)
    , m_grid(new QGraphicsPathItem(chart()))
    // Labels live on the viewport: assistive technology reaches a scroll area's viewport, not its
    // other children.
    , m_guardLabel(new StyledLabel(QString(), TextStyle::Caption2, ColorRole::Red, viewport())) {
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

    // The axes only scale: the marks are drawn below.
    for (QValueAxis* axis : {m_timeAxis, m_temperatureAxis}) {
        axis->setLineVisible(false);
        axis->setGridLineVisible(false);
        axis->setLabelsVisible(false);
    }
    // attachAxis() works only once both the series and the axis belong to the chart. Without it
    // the series would not follow the ranges set in display().
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_temperatureAxis, Qt::AlignRight);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(m_timeAxis);
        series->attachAxis(m_temperatureAxis);
    }
    // Keeps the grid behind the series. As a child of the chart it takes its path in chart
    // coordinates.
    m_grid->setZValue(-1);

    setRenderHint(QPainter::Antialiasing);
    // placeMarks() uses plot coordinates as viewport coordinates for the labels, and layOutPlot()
    // uses the view's own width and height. Both hold only without a frame and without scrolling.
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::NoBrush);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(tr("Battery temperature chart"));

    m_guardLabel->setOpacity(0.8);
    // Before the first display() the stored window has no length, so placeMarks() returns without
    // placing anything.
    connect(chart, &QChart::plotAreaChanged, this, &TemperatureChartView::placeMarks);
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

    // Depends on the window's length alone: 12 hours are 43,200,000 ms, so the axis runs from
    // -43200 to 0.
    if (windowChanged)
        m_timeAxis->setRange(-static_cast<double>(window) / msecsPerSecond, 0);
    if (yMaxChanged) {
        m_temperatureAxis->setRange(TemperatureChart::yMin, data.yMax);
        m_temperatureMarks = TemperatureChart::temperatureMarks(data.yMax);
        label(m_temperatureLabels, m_temperatureMarks);
    }
    // The points are stored relative to now, so a later now shifts all of them even if the
    // readings are the same.
    if (nowMoved || data.temperatures != m_shown.temperatures) {
        QList<QPointF> points;
        points.reserve(data.temperatures.size());
        for (const QPointF& reading : data.temperatures)
            points.append(QPointF(secondsBefore(static_cast<qint64>(reading.x()), data.now), reading.y()));
        m_areaTop->replace(points);
        m_line->replace(points);
    }
    // The bands' points hold both offsets from now and the top of the scale, so a change of either
    // needs new points.
    if (nowMoved || yMaxChanged || data.awakeBands != m_shown.awakeBands)
        showBands(data.awakeBands, data.now, data.yMax);
    // Both ends are fixed by the window's length, so this line stays as it is when only now moves.
    if (windowChanged || guardMoved) {
        m_guard->replace({QPointF(-static_cast<double>(window) / msecsPerSecond, guardTemperature),
                          QPointF(0, guardTemperature)});
    }
    // Worked out on each call, because a later now can bring a new mark in or let an old one drop
    // out. The length goes back to hours: 43,200,000 ms give 12.
    const QList<TemperatureChart::Mark> marks =
        TemperatureChart::timeMarks(data.windowStart, data.now, static_cast<double>(window) / msecsPerHour);
    const bool marksChanged = all || marks != m_timeMarks;
    if (marksChanged) {
        m_timeMarks = marks;
        label(m_timeLabels, marks);
    }
    if (m_guardLabel->text() != guardText) {
        m_guardLabel->setText(guardText);
        // placeMarks() uses the label's height to set it above the line, so the size must fit the
        // text first.
        m_guardLabel->adjustSize();
    }

    // Stored before placeMarks(), which reads the window, the scale and the guard from these
    // members. A moved now shifts the marks on screen even when their list is unchanged.
    m_shown = data;
    m_guardTemperature = guardTemperature;
    if (marksChanged || nowMoved || yMaxChanged || guardMoved)
        placeMarks();
}

QString TemperatureChartView::guardText() const {
    return m_guardLabel->text();
}

QStringList TemperatureChartView::timeLabels() const {
    QStringList texts;
    for (const StyledLabel* label : m_timeLabels)
        texts << label->text();
    return texts;
}

QStringList TemperatureChartView::temperatureLabels() const {
    QStringList texts;
    for (const StyledLabel* label : m_temperatureLabels)
        texts << label->text();
    return texts;
}

void TemperatureChartView::showBands(const QList<TimeSpan>& bands, qint64 now, double yMax) {
    // One area over all bands: up the left edge of each, across its top and down its right edge.
    QList<QPointF> top;
    top.reserve(bands.size() * 4);
    for (const TimeSpan& band : bands) {
        const double start = secondsBefore(band.start, now);
        const double end = secondsBefore(band.end, now);
        // A band from two hours to one hour ago with a top of 48 gives (-7200, 20), (-7200, 48),
        // (-3600, 48), (-3600, 20). The link to the next band runs along 20, the base of the plot,
        // where the area has no height. An end past now gives a positive x, beyond the axis range
        // that stops at 0.
        top << QPointF(start, TemperatureChart::yMin) << QPointF(start, yMax) << QPointF(end, yMax)
            << QPointF(end, TemperatureChart::yMin);
    }
    m_bandsTop->replace(top);
}

// Makes the list exactly as long as the marks, reusing labels and removing spare ones from the
// end. Label i then belongs to mark i, which placeMarks() relies on when it indexes both lists.
void TemperatureChartView::label(QList<StyledLabel*>& labels, const QList<TemperatureChart::Mark>& marks) {
    while (labels.size() > marks.size())
        delete labels.takeLast();
    while (labels.size() < marks.size()) {
        auto* label = new StyledLabel(QString(), TextStyle::Caption2, ColorRole::SecondaryText, viewport());
        // A child widget created after its parent was shown stays hidden until it is shown itself.
        label->show();
        labels.append(label);
    }
    for (qsizetype i = 0; i < marks.size(); ++i) {
        labels[i]->setText(marks[i].label);
        labels[i]->adjustSize();
    }
}

void TemperatureChartView::placeMarks() {
    const QRectF plot = chart()->plotArea();
    const double span = m_shown.yMax - TemperatureChart::yMin;
    const double window = static_cast<double>(m_shown.now - m_shown.windowStart);
    // Nothing can be placed in a plot without area, and a zero span or window would be divided by
    // below.
    if (plot.isEmpty() || span <= 0 || window <= 0)
        return;
    const auto yOf = [&](double tempC) {
        // Pixels grow downwards, so the offset is taken from the bottom. With a top of 48 the span
        // is 28: 34 °C lies halfway, 140 above the bottom of a plot 280 high.
        return plot.bottom() - (tempC - TemperatureChart::yMin) / span * plot.height();
    };
    QPainterPath grid;
    for (qsizetype i = 0; i < m_timeMarks.size(); ++i) {
        // Marks carry absolute milliseconds, unlike the series, so the position is the share of
        // the window since its start: 3 hours into 12 is 100 from the left in a plot 400 wide.
        const double x = plot.left() + (m_timeMarks[i].value - static_cast<double>(m_shown.windowStart)) /
                                           window * plot.width();
        grid.moveTo(x, plot.top());
        grid.lineTo(x, plot.bottom());
        StyledLabel* label = m_timeLabels[i];
        // Centres the label on its mark but keeps it inside the view: 40 wide at x = 10 would
        // start at -10 and is moved to 0. The inner max() keeps the upper bound from falling below
        // 0 in a view narrower than the label, as std::clamp requires.
        const int left =
            std::clamp(qRound(x - label->width() / 2.0), 0, std::max(0, width() - label->width()));
        label->move(left, qRound(plot.bottom()) + labelGap / 2);
    }
    for (qsizetype i = 0; i < m_temperatureMarks.size(); ++i) {
        const double y = yOf(m_temperatureMarks[i].value);
        grid.moveTo(plot.left(), y);
        grid.lineTo(plot.right(), y);
        StyledLabel* label = m_temperatureLabels[i];
        label->move(qRound(plot.right()) + labelGap, qRound(y - label->height() / 2.0));
    }
    m_grid->setPath(grid);
    // The annotation sits above the rule's leading end.
    m_guardLabel->move(qRound(plot.left()), qRound(yOf(m_guardTemperature)) - 2 - m_guardLabel->height());
}

void TemperatureChartView::layOutPlot() {
    // Room on the right for the widest temperature label and below for the time labels; half a
    // label above, so that a mark at the top keeps its whole label.
    const QFontMetrics metrics(Typography::font(TextStyle::Caption2));
    const int right = metrics.horizontalAdvance(QStringLiteral("100°")) + labelGap;
    const int below = metrics.height() + labelGap;
    const int above = (metrics.height() + 1) / 2;
    // An explicit plot area replaces the chart's automatic one, so it has to be set again on each
    // resize. With a text height of 14, 7 are kept above and 20 below, leaving 153 of 180. A tiny
    // view gives an empty plot rather than a negative size.
    chart()->setPlotArea(
        QRectF(0, above, std::max(0, width() - right), std::max(0, height() - above - below)));
}

void TemperatureChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (Theme::isSchemeChange(event))
        applyLook();
}

void TemperatureChartView::resizeEvent(QResizeEvent* event) {
    // The base class fits the chart to the new size first. The last call places the marks even
    // when the plot area came out the same and sent no signal.
    QChartView::resizeEvent(event);
    layOutPlot();
    placeMarks();
}

// The chart items keep the brushes and pens they are given, so new theme colours reach them only
// when this runs again after a scheme change.
void TemperatureChartView::applyLook() {
    const QColor orange = Theme::fillColor(ColorRole::Orange, this);
    m_bands->setBrush(Theme::withOpacity(orange, 0.08));
    // An outline would also trace the base between the bands.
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
    // Dash lengths count in pen widths, here 1, so dashes and gaps are 4 each. The flat cap keeps
    // the dashes from reaching into the gaps.
    guard.setDashPattern({4, 4});
    guard.setCapStyle(Qt::FlatCap);
    m_guard->setPen(guard);

    m_grid->setPen(QPen(Theme::color(ColorRole::Separator, this, 0.6), 1));
}
