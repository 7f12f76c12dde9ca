/*
 * Paints a row of segments whose colours follow from two states, the current one and the one
 * before, mixed by m_progress. setState() moves the current state into the previous one and runs
 * the transition, whose ticks store the progress and ask for a repaint. At progress 1 only the
 * current state counts, as it does after hiding or when motion is reduced.
 */
#include "ThermalMeter.h"

#include "Accessibility.h"
#include "Mirroring.h"
#include "Motion.h"
#include "Shapes.h"
#include "Theme.h"

#include <QPainter>
#include <QVariantAnimation>

using namespace ThermalMeterRules;

namespace {

// Mixes each channel in a straight line, alpha included, so a dimmed segment also gains opacity as
// it lights up. From 0.2 to 0.6 at progress 0.25 a channel is 0.3.
QColor blend(const QColor& from, const QColor& to, double progress) {
    const auto mix = [progress](float a, float b) { return a + (b - a) * static_cast<float>(progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

} // namespace

ThermalMeter::ThermalMeter(int state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_previousState(state)
    , m_transition(Motion::animation(Motion::easeInOut(), Motion::kDefaultDurationMs, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(segmentHeight));
    Accessibility::hide(this);
    connect(m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
}

void ThermalMeter::setState(int state) {
    if (state == m_state)
        return;
    m_transition->stop();
    // Copied before m_state is overwritten. A change during a blend starts from the full colours
    // of the state it was heading for, not from the mix on screen.
    m_previousState = m_state;
    m_state = state;
    if (isVisible() && !Motion::reduceMotion()) {
        m_progress = 0;
        m_transition->start();
    } else {
        m_progress = 1;
    }
    update();
}

bool ThermalMeter::isTransitioning() const {
    return m_transition->state() == QAbstractAnimation::Running;
}

QSize ThermalMeter::sizeHint() const {
    return {120, static_cast<int>(segmentHeight)};
}

QSize ThermalMeter::minimumSizeHint() const {
    // Leaves each segment a share of twice its height, gaps included, so that it can still read as
    // a capsule.
    return {static_cast<int>(segmentCount * 2 * segmentHeight), static_cast<int>(segmentHeight)};
}

void ThermalMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Mirroring::followDirection(painter, *this);
    const auto colour = [this](const Tint& tint) {
        return Theme::fillColor(tint.colour, this, tint.opacity);
    };
    const std::array<Tint, segmentCount> now = segmentTints(m_state);
    const std::array<Tint, segmentCount> before = segmentTints(m_previousState);
    for (int i = 0; i < segmentCount; ++i) {
        const QColor fill =
            m_progress >= 1 ? colour(now[i]) : blend(colour(before[i]), colour(now[i]), m_progress);
        painter.fillPath(Shapes::capsule(segment(i, width())), fill);
    }
}

void ThermalMeter::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (Theme::isSchemeChange(event))
        update();
}

void ThermalMeter::hideEvent(QHideEvent* event) {
    m_transition->stop();
    // Nothing restarts a stopped blend, so without this the meter would come back with half-mixed
    // colours.
    m_progress = 1;
    QWidget::hideEvent(event);
}
