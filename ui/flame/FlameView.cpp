/*
 * Paints a candle in a widget and ticks only as fast as its state needs. Changes of mood, look or
 * activation go through refresh() and a new size through resizeEvent(); where something differs,
 * rebuild() sets the target state, drops the cached pictures and starts or cancels a morph.
 * updateTimer() then picks the frame interval or stops the timer, and timerEvent() asks for
 * repaints. paintEvent() reads the clocks instead of counting ticks, so a late tick does not slow
 * the motion. It paints glow, flame and cup in that order, the first two from caches only between
 * morphs.
 */
#include "FlameView.h"

#include "Motion.h"
#include "Shapes.h"
#include "Theme.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTimerEvent>

#include <cmath>

namespace {

constexpr int kMorphMs = 600;
// The loops move the flame by less than half a pixel between frames at 20 frames a second, so
// more would look no smoother and would cost more wake-ups (most of a frame's price under X11).
// A morph moves further and runs at the display's pace.
constexpr int kLoopFrameMs = 50;
constexpr int kMorphFrameMs = 16;

QColor rgb(double r, double g, double b) {
    return QColor::fromRgbF(r, g, b);
}

// The square reaches beyond the circle, but the last stop has alpha 0 and the gradient pads with
// it, so the corners stay clear.
void drawGlow(QPainter& painter, const FlameState& state) {
    const double r = state.glowRadius;
    if (r <= 0)
        return;
    QRadialGradient gradient(state.glowCentre, r);
    for (size_t i = 0; i < kGlowStops.size(); ++i)
        gradient.setColorAt(kGlowStops[i], state.glowColours[i]);
    painter.fillRect(QRectF(state.glowCentre - QPointF(r, r), QSizeF(2 * r, 2 * r)), gradient);
}

// The order matters: the blue ellipse lies over the outer flame and the core over both.
void drawBody(QPainter& painter, const FlameShapes& shapes, const FlameState& state) {
    QLinearGradient outer(shapes.gradientStart, shapes.gradientEnd);
    outer.setColorAt(0, state.outer[0]);
    outer.setColorAt(0.5, state.outer[1]);
    outer.setColorAt(1, state.outer[2]);
    painter.fillPath(shapes.outer.path(), outer);
    QPainterPath blueBase;
    blueBase.addEllipse(shapes.blueBase);
    painter.fillPath(blueBase, state.blueBase);
    painter.fillPath(shapes.core.path(), state.core);
}

void drawCup(QPainter& painter, const CupShapes& cup, FlameMood mood, bool dark) {
    // Body: a rectangle with a rounded bottom, lit from the left of centre.
    QPainterPath body;
    // The rectangle and the ellipse overlap; under the default odd-even rule the overlap would be
    // left as a hole.
    body.setFillRule(Qt::WindingFill);
    body.addRect(cup.body);
    body.addEllipse(cup.bottomEllipse);
    QLinearGradient glass(cup.body.left(), 0, cup.body.right(), 0);
    glass.setColorAt(0, rgb(0.30, 0.55, 0.62));
    glass.setColorAt(0.42, rgb(0.55, 0.80, 0.86));
    glass.setColorAt(0.55, rgb(0.62, 0.86, 0.91));
    glass.setColorAt(1, rgb(0.30, 0.55, 0.62));
    painter.fillPath(body, glass);

    QPainterPath rim;
    rim.addEllipse(cup.rim);
    painter.fillPath(rim, rgb(0.78, 0.93, 0.96));

    QPainterPath wax;
    wax.addEllipse(cup.wax);
    QLinearGradient waxFill(0, cup.wax.top(), 0, cup.wax.bottom());
    waxFill.setColorAt(0, rgb(1.0, 0.97, 0.90));
    waxFill.setColorAt(1, rgb(0.93, 0.88, 0.80));
    painter.fillPath(wax, waxFill);

    if (cup.candleLight) {
        QPainterPath light;
        light.addEllipse(cup.candleLightRect);
        const ColorRole role = mood == FlameMood::Cooling ? ColorRole::Cyan : ColorRole::Orange;
        painter.fillPath(light, Theme::withOpacity(Theme::fillColor(role, dark), 0.16));
    }

    painter.fillPath(Shapes::continuousRect(cup.wick, cup.wickRadius), QColor::fromRgbF(0.18, 0.18, 0.18));

    if (cup.smoke) {
        QPainterPath smoke(cup.smokeStart);
        smoke.cubicTo(cup.smokeControl1, cup.smokeControl2, cup.smokeEnd);
        const QColor secondary = Theme::color(ColorRole::SecondaryText, dark);
        QLinearGradient fade(0, cup.smokeStart.y(), 0, cup.smokeEnd.y());
        fade.setColorAt(0, Theme::withOpacity(secondary, 0.35));
        fade.setColorAt(1, Theme::withOpacity(secondary, 0.0));
        QPen pen(QBrush(fade), cup.smokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(smoke, pen);
    }
}

// The size is in logical pixels: 70 by 100 at ratio 2 gives a bitmap of 140 by 200, still painted
// in 70 by 100 coordinates. The floor of one pixel avoids a null pixmap, on which a painter cannot
// begin, and the fill is needed because a new pixmap's content is undefined.
QPixmap emptyPixmap(QSizeF size, qreal ratio) {
    QPixmap pixmap((size * ratio).toSize().expandedTo(QSize(1, 1)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QTransform flameTransform(const FlameShapes& shapes, const FlameState& state, const FlameMotion& motion) {
    // Scale, then sway, about the centre of the flame's base.
    QTransform t;
    // These calls act on a point from last to first: anchor to the origin, scale, rotate, move
    // back. With the anchor at y 66 and a height factor of 1.05, a tip at y 16 lands at 13.5
    // before any sway, while the base stays put.
    t.translate(shapes.anchor.x(), shapes.anchor.y());
    t.rotateRadians(motion.rotation);
    t.scale(state.scaleX * motion.scaleX, state.scaleY * motion.scaleY);
    t.translate(-shapes.anchor.x(), -shapes.anchor.y());
    return t;
}

// Everything the loops can move: the glow's square and the flame at the extremes of its flicker
// and sway.
QRect motionBounds(const FlameShapes& shapes, const FlameState& state) {
    const double r = state.glowRadius;
    QRectF area(state.glowCentre - QPointF(r, r), QSizeF(2 * r, 2 * r));
    // The spline can pass a little beyond its keyframes, so these limits lie outside the largest
    // in the loop table: 1.02 in width, 1.05 in height and 0.03 radians. Wider keyframes need
    // wider limits here, or the loop's partial repaints would leave stale pixels behind.
    for (double rotation : {-0.035, 0.035}) {
        const FlameMotion extreme{1.03, 1.06, rotation, 1.0};
        area |= flameTransform(shapes, state, extreme).mapRect(shapes.bounds);
    }
    return area.adjusted(-2, -2, 2, 2).toAlignedRect();
}

// The flame is one picture to assistive technology, named by its mood.
QAccessibleInterface* accessibleFlame(const QString& className, QObject* object) {
    if (className == QLatin1String("FlameView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

FlameView::FlameView(QWidget* parent)
    : QWidget(parent) {
    // The static initialiser runs once, so the factory is installed with the first view; the comma
    // supplies a value because installFactory() returns none.
    static const bool accessibleInstalled = (QAccessible::installFactory(accessibleFlame), true);
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleName(flameAccessibleName(m_mood));
}

FlameView::FlameView(Mood mood, QWidget* parent)
    : FlameView(parent) {
    setMood(mood);
}

FlameView::~FlameView() = default;

void FlameView::setMood(Mood mood) {
    if (mood == m_mood)
        return;
    m_mood = mood;
    setAccessibleName(flameAccessibleName(mood));
    refresh(true);
}

void FlameView::setAnimatesWhenInactive(bool animate) {
    if (animate == m_animateWhenInactive)
        return;
    m_animateWhenInactive = animate;
    refresh(true);
}

QSize FlameView::sizeHint() const {
    return QSize(70, 100);
}

bool FlameView::wantsAnimation() const {
    return (m_animateWhenInactive || isActiveWindow()) && !Motion::reduceMotion();
}

// Rebuilds when the animation state, look, mood or size differs from the last build, and otherwise
// only brings the timer up to date, so repeated calls cost little. A changed size rules out a
// morph, since the old glow's centre and radius belong to the old frame.
void FlameView::refresh(bool animated) {
    const bool animate = wantsAnimation();
    const bool dark = Theme::isDark(this);
    const bool changed = animate != m_animate || dark != m_dark || m_mood != m_builtMood;
    m_animate = animate;
    m_dark = dark;
    if (changed || m_builtSize != size())
        rebuild(animated && m_builtSize == size());
    else
        updateTimer();
}

void FlameView::rebuild(bool animated) {
    if (width() <= 0)
        return;
    // Must be read before m_to and the clock change: a mood set 200 ms into a morph then starts
    // from the blend on screen, not from either end.
    const FlameState shown = displayedState();
    const bool morph = animated && m_shown && !m_builtSize.isEmpty();
    m_builtSize = size();
    m_builtMood = m_mood;
    m_to = flameState(QSizeF(size()), m_mood, m_dark);
    if (morph) {
        m_from = shown;
        m_morphClock.start();
    } else {
        m_morphClock.invalidate();
    }
    m_loopClock.start(); // the loops start over from their first keyframe
    // Each picture is drawn again by the first paint that needs it.
    m_glow = m_body = m_cup = QPixmap();
    m_motionRect = motionBounds(flameShapes(QSizeF(size())), m_to);
    updateTimer();
    update();
}

// Turns false by time alone; the clock itself stays valid until timerEvent() or a rebuild or hide
// retires it.
bool FlameView::morphing() const {
    return m_morphClock.isValid() && m_morphClock.elapsed() < kMorphMs;
}

FlameState FlameView::displayedState() const {
    if (!morphing())
        return m_to;
    const double t = Motion::easeInOut().valueForProgress(m_morphClock.elapsed() / double(kMorphMs));
    return mix(m_from, m_to, t);
}

void FlameView::updateTimer() {
    const bool minimised = window()->isMinimized();
    const bool needed = m_shown && !minimised && (isAnimating() || morphing());
    const int interval = morphing() ? kMorphFrameMs : kLoopFrameMs;
    // A timer already running at the right interval is left alone, since starting it again would
    // put off its next tick.
    if (needed && (!m_timer.isActive() || interval != m_timerInterval)) {
        m_timerInterval = interval;
        m_timer.start(interval, morphing() ? Qt::PreciseTimer : Qt::CoarseTimer, this);
    } else if (!needed) {
        m_timer.stop();
    }
}

void FlameView::watchWindow() {
    QWidget* top = window();
    if (top == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = top;
    // A flame that is its own window needs no filter, because changeEvent() receives those events
    // directly.
    if (top != this)
        top->installEventFilter(this);
}

bool FlameView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            updateTimer();
            break;
        case QEvent::ActivationChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            refresh(true);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FlameView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    // While the clock is valid the whole widget is repainted, because m_motionRect covers just the
    // target state and a shrinking flame starts outside it. The tick that finds the morph over
    // retires the clock, lets updateTimer() slow or stop the timer, and asks for one last full
    // repaint.
    if (m_morphClock.isValid()) {
        if (!morphing()) {
            m_morphClock.invalidate();
            updateTimer();
        }
        update();
        return;
    }
    // Between morphs only the flame and the glow move; the cup below stays as it is.
    update(m_motionRect);
}

void FlameView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (size() != m_builtSize)
        rebuild(false);
}

void FlameView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_shown = true;
    watchWindow();
    refresh(false);
    // rebuild() returns early at zero width without touching the timer, so it is brought up to
    // date here as well.
    updateTimer();
}

void FlameView::hideEvent(QHideEvent* event) {
    // Also reached when the window is minimised: nothing ticks until it shows again.
    m_shown = false;
    // Ends a running morph, so the next show starts at the target state.
    m_morphClock.invalidate();
    m_timer.stop();
    QWidget::hideEvent(event);
}

void FlameView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange || Theme::isSchemeChange(event))
        refresh(true);
    else if (event->type() == QEvent::ParentChange)
        watchWindow();
    else if (event->type() == QEvent::WindowStateChange)
        updateTimer(); // the flame is a window of its own and was minimised or restored
}

void FlameView::paintEvent(QPaintEvent*) {
    if (m_builtSize.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    // The cached pictures have the resolution of the old ratio, so a move to a screen with another
    // one discards them.
    if (ratio != m_cacheRatio) {
        m_cacheRatio = ratio;
        m_glow = m_body = m_cup = QPixmap();
    }
    const FlameState state = displayedState();
    const FlameMotion motion = isAnimating() ? flameMotion(m_loopClock.elapsed() / 1000.0) : FlameMotion{};
    paintGlow(painter, state, motion.glowOpacity);
    paintFlame(painter, state, motion);
    paintCup(painter);
}

// The breathing goes into the painter's opacity, not the picture, so one cached glow serves the
// frames between morphs. During a morph the colours and radius change with each frame, and a cache
// would gain nothing.
void FlameView::paintGlow(QPainter& painter, const FlameState& state, double breathe) {
    const double opacity = state.opacity * breathe;
    if (opacity <= 0 || state.glowRadius <= 0)
        return;
    painter.setOpacity(opacity);
    if (morphing()) {
        drawGlow(painter, state);
    } else {
        const double r = state.glowRadius;
        const QRectF square(state.glowCentre - QPointF(r, r), QSizeF(2 * r, 2 * r));
        if (m_glow.isNull()) {
            m_glow = emptyPixmap(square.size(), m_cacheRatio);
            QPainter cache(&m_glow);
            cache.translate(-square.topLeft());
            drawGlow(cache, state);
        }
        painter.drawPixmap(square.topLeft(), m_glow);
    }
    painter.setOpacity(1);
}

void FlameView::paintFlame(QPainter& painter, const FlameState& state, const FlameMotion& motion) {
    if (state.opacity <= 0)
        return;
    const FlameShapes shapes = flameShapes(QSizeF(m_builtSize));
    painter.save();
    painter.setOpacity(state.opacity);
    // Combined with the painter's own transform, not put in its place; the save and restore around
    // it keep the scale and opacity from reaching paintCup().
    painter.setTransform(flameTransform(shapes, state, motion), true);
    if (morphing()) {
        drawBody(painter, shapes, state);
    } else {
        if (m_body.isNull()) {
            // A pixel of margin keeps the antialiased edge whole.
            m_bodyRect = shapes.bounds.adjusted(-1, -1, 1, 1);
            // Drawn at the largest scale the flicker reaches, so it is never magnified.
            m_body = emptyPixmap(m_bodyRect.size(), m_cacheRatio * 1.05);
            QPainter cache(&m_body);
            cache.setRenderHint(QPainter::Antialiasing);
            cache.translate(-m_bodyRect.topLeft());
            drawBody(cache, shapes, state);
        }
        painter.drawPixmap(m_bodyRect.topLeft(), m_body);
    }
    painter.restore();
}

void FlameView::paintCup(QPainter& painter) {
    // The cup does not morph: the first paint after rebuild() shows it in the new mood, so the
    // smoke and the candle light switch at once while the flame is still blending.
    if (m_cup.isNull()) {
        m_cup = emptyPixmap(QSizeF(m_builtSize), m_cacheRatio);
        QPainter cache(&m_cup);
        cache.setRenderHint(QPainter::Antialiasing);
        drawCup(cache, cupShapes(QSizeF(m_builtSize), m_builtMood), m_builtMood, m_dark);
    }
    painter.drawPixmap(QPointF(0, 0), m_cup);
}
