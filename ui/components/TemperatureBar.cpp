/*
 * Paints the bar from stored values each time, with layout figures from TemperatureBarRules and
 * colours looked up at paint time. A new temperature notes where the knob is drawn now, then lets
 * the spring raise m_progress from 0 to 1, each tick asking for a repaint. drawnTemperature()
 * turns target, start and progress into one value that both paintEvent() and knobX() use, so the
 * reported and the painted knob agree. Progress 1 means at rest, which is also the state after
 * hiding.
 */
#include "TemperatureBar.h"

#include "Accessibility.h"
#include "ComponentRules.h"
#include "Mirroring.h"
#include "Motion.h"
#include "Shapes.h"
#include "Theme.h"

#include <QPainter>
#include <QRadialGradient>
#include <QVariantAnimation>

#include <algorithm>

namespace Rules = TemperatureBarRules;

namespace {
constexpr double inset = Rules::knobDiameter / 2;
// Room below the knob for its shadow (1 down, blurred by 2).
constexpr double shadowRoom = 3;
constexpr Spring knobSpring{0.6, 1.0};

// Limits only what is drawn: on a 20 to 50 scale a reading of 63 puts the knob at 50, while
// temperature() still returns 63.
double clampedToScale(double tempC) {
    return std::clamp(tempC, Rules::lo, Rules::hi);
}
} // namespace

TemperatureBar::TemperatureBar(std::optional<double> tempC, double cool, double hot, double critical,
                               QWidget* parent)
    : QWidget(parent)
    , m_tempC(tempC)
    , m_cool(cool)
    , m_hot(hot)
    , m_critical(critical)
    , m_spring(Motion::animation(knobSpring, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(Rules::barHeight + 2 * shadowRoom));
    Accessibility::hide(this);
    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
}

void TemperatureBar::setTemperature(std::optional<double> tempC) {
    if (tempC == m_tempC)
        return;
    // Must be read before m_tempC and m_progress change, as it depends on both. Halfway from 30 to
    // 40 it gives 35, and the next spring starts there.
    const std::optional<double> drawn = drawnTemperature();
    m_spring->stop();
    m_tempC = tempC;
    // The knob springs from where it stands; it appears in place, and jumps while hidden or when the
    // desktop asks for less motion.
    if (drawn && tempC && isVisible() && !Motion::reduceMotion()) {
        m_from = *drawn;
        m_progress = 0;
        m_spring->start();
    } else {
        // Also ends a spring that was cut short, which would otherwise leave the knob between two
        // places.
        m_progress = 1;
    }
    update();
}

void TemperatureBar::setThresholds(double cool, double hot, double critical) {
    m_cool = cool;
    m_hot = hot;
    m_critical = critical;
    update();
}

QRectF TemperatureBar::trackRect() const {
    // A widget narrower than the knob gets an empty track, not one of negative width.
    return QRectF(inset, shadowRoom, std::max(0.0, width() - 2 * inset), Rules::barHeight);
}

std::optional<double> TemperatureBar::drawnTemperature() const {
    if (!m_tempC)
        return std::nullopt;
    const double target = clampedToScale(*m_tempC);
    // From 30 to 40 at progress 0.25 this gives 32.5. Progress beyond 1 gives the target, so an
    // overshoot is not drawn.
    return m_progress >= 1 ? target : m_from + (target - m_from) * m_progress;
}

std::optional<double> TemperatureBar::knobX() const {
    const std::optional<double> drawn = drawnTemperature();
    return drawn ? std::optional(Rules::x(*drawn, trackRect().width())) : std::nullopt;
}

QSize TemperatureBar::sizeHint() const {
    return {200, static_cast<int>(Rules::barHeight + 2 * shadowRoom)};
}

QSize TemperatureBar::minimumSizeHint() const {
    return {static_cast<int>(2 * Rules::knobDiameter), static_cast<int>(Rules::barHeight + 2 * shadowRoom)};
}

void TemperatureBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Mirroring::followDirection(painter, *this);
    const QRectF bar = trackRect();
    // From here x runs from 0 to the track's width, the range the gradient, notches and knob are
    // computed in.
    painter.translate(bar.topLeft());
    const double width = bar.width();

    // Track: QGradient takes stops within 0 to 1 only, so thresholds beyond the scale sit at its ends.
    QLinearGradient gradient(0, 0, width, 0);
    for (const Rules::Stop& stop : Rules::trackStops(m_cool, m_hot, m_critical))
        gradient.setColorAt(std::clamp(stop.location, 0.0, 1.0),
                            Theme::fillColor(stop.tint.colour, this, stop.tint.opacity));
    painter.fillPath(
        Shapes::capsule(QRectF(0, (Rules::barHeight - Rules::trackHeight) / 2, width, Rules::trackHeight)),
        gradient);

    for (const QRectF& notch : Rules::notches(m_hot, m_critical, width))
        painter.fillRect(notch, Theme::color(ColorRole::WindowBackground, this));

    const std::optional<double> drawn = drawnTemperature();
    if (!drawn)
        return;
    const QRectF knobRect = Rules::knob(*drawn, width);
    // Shadow: black at 25 %, blurred by 2, 1 down.
    QRadialGradient shadow(knobRect.center() + QPointF(0, 1), Rules::knobDiameter / 2 + 2);
    // The share of the gradient's radius that stays fully dark before the blur begins. For a knob
    // 16 wide it is (8 - 2) / (8 + 2) = 0.6.
    const double solid = (Rules::knobDiameter / 2 - 2) / (Rules::knobDiameter / 2 + 2);
    shadow.setColorAt(0, QColor(0, 0, 0, 64));
    shadow.setColorAt(solid, QColor(0, 0, 0, 64));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(knobRect.translated(0, 1).adjusted(-2, -2, 2, 2));

    painter.setBrush(Qt::white);
    painter.drawEllipse(knobRect);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 38), 0.5));
    // Moved in by half the pen's width, so that the outline stays within the knob's edge.
    painter.drawEllipse(knobRect.adjusted(0.25, 0.25, -0.25, -0.25));
}

void TemperatureBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (Theme::isSchemeChange(event))
        update();
}

void TemperatureBar::hideEvent(QHideEvent* event) {
    // No animation runs while hidden: the knob is where it was going.
    m_spring->stop();
    m_progress = 1;
    QWidget::hideEvent(event);
}
