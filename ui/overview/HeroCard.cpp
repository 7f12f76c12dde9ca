/*
 * Builds the session card and keeps it in step with the controller. Controller signals lead to
 * refresh, which takes a new SessionState, sets tints, flame mood and controls, and ends in
 * refreshClock for the texts and bar that move with time; a one-second timer calls refreshClock
 * alone. When the glow changes, m_glowProgress runs towards 1 and currentGlow mixes the old and
 * new colours from it. paintEvent copies a cached pixmap, which it redraws only when one of the
 * inputs in its key differs.
 */
#include "HeroCard.h"

#include "AwakeController.h"
#include "Controls.h"
#include "FlameView.h"
#include "Mirroring.h"
#include "Motion.h"
#include "NumericText.h"
#include "OverviewPresentation.h"
#include "Shapes.h"
#include "Theme.h"
#include "TintColor.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QRadialGradient>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace OverviewPresentation;

HeroCard::HeroCard(AwakeController& controller, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(28 + 8, 28, 28, 28);
    layout->setSpacing(32);
    m_flame = new FlameView(this);
    m_flame->setFixedSize(118, 168);
    layout->addWidget(m_flame, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    m_eyebrow =
        new TintLabel(Typography::font(TextStyle::Caption, QFont::DemiBold), ViewTint::Secondary, this);
    m_eyebrow->setEyebrowStyle(0.6);
    column->addWidget(m_eyebrow);

    auto* time = new QVBoxLayout;
    time->setSpacing(4);
    m_bigLine = new NumericText(this);
    m_bigLine->setFont(roundedDigits(46, QFont::DemiBold));
    m_detail = new TintLabel(Typography::font(TextStyle::Title3), ViewTint::Secondary, this);
    // A widget rather than layout spacing, so that it can be hidden together with the bar. With
    // the layout's spacing of 4 it puts 4 + 2 + 4 = 10 between the detail line and the bar.
    m_progressGap = new QWidget(this);
    m_progressGap->setFixedHeight(2);
    m_progress = new ThinProgressBar(5, this);
    m_progress->setMaximumWidth(380);
    m_progress->setAccessibleName(OverviewPresentation::Text::progressName());
    time->addWidget(m_bigLine);
    time->addWidget(m_detail);
    time->addWidget(m_progressGap);
    time->addWidget(m_progress);
    column->addLayout(time);

    m_controls = new QStackedWidget(this);
    m_idle = buildIdleControls();
    m_active = buildActiveControls();
    m_controls->addWidget(m_idle);
    m_controls->addWidget(m_active);
    // The stack's preferred height is that of its taller page, so switching between idle and
    // active controls doesn't move the rest of the card.
    m_controls->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addSpacing(10);
    column->addWidget(m_controls);
    layout->addLayout(column, 1);

    // The braced list works only while these signals share one signature; a signal with other
    // parameters needs its own connect.
    for (auto signal : {&AwakeController::isActiveChanged, &AwakeController::startDateChanged,
                        &AwakeController::endDateChanged, &AwakeController::levelChanged,
                        &AwakeController::heatBackoffChanged, &AwakeController::sensitivityChanged,
                        &AwakeController::temperatureUnitChanged, &AwakeController::defaultHoursChanged})
        connect(&m_controller, signal, this, &HeroCard::refresh);
    m_clock = new ShownTimer(this, 1000);
    connect(m_clock, &ShownTimer::timeout, this, &HeroCard::refreshClock);
    m_glowSpring = Motion::animation(Spring{0.5, 1.0}, this);
    connect(m_glowSpring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_glowProgress = value.toDouble();
        update();
    });
    // Must follow everything above: refresh uses the controls, the clock and the spring, and those
    // pointers have no value until they are created. It also gives m_glowTo its first valid
    // colour.
    refresh();
    // The card starts with its glow at rest, so the first paint shows the target colour and no
    // mix.
    m_glowProgress = 1;
}

QWidget* HeroCard::buildIdleControls() {
    auto* idle = new QWidget(this);
    auto* layout = new QHBoxLayout(idle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Labels follow the order of allDurationOptions, because the picked index is used to look up
    // the option there and refresh turns an option back into an index the same way.
    QStringList labels;
    for (DurationOption option : allDurationOptions)
        labels << shortLabel(option);
    m_duration = new SegmentedPicker(OverviewPresentation::Text::durationName(), labels, idle);
    m_duration->setFixedWidth(270);
    // A pick changes only the default length and starts nothing. The selection shown is set in
    // refresh, which defaultHoursChanged triggers.
    connect(m_duration, &SegmentedPicker::picked, this,
            [this](int index) { m_controller.setDefaultHours(rawValue(allDurationOptions[index])); });
    auto* keepAwake = new PillButton(OverviewPresentation::Text::keepAwake(), {}, true, 96, idle);
    // Reads the default when it is invoked, not when it is built, so the button and both keys use
    // the latest pick.
    const auto start = [this] { m_controller.start(m_controller.defaultHours()); };
    connect(keepAwake, &QAbstractButton::clicked, this, start);
    // Return is the default action while the idle controls show: a shortcut works only while the
    // button it belongs to is visible.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(QKeySequence(key), keepAwake, start, Qt::WindowShortcut);
    layout->addWidget(m_duration);
    layout->addWidget(keepAwake);
    layout->addStretch(1);
    return idle;
}

QWidget* HeroCard::buildActiveControls() {
    auto* active = new QWidget(this);
    auto* layout = new QHBoxLayout(active);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* stop = new PillButton(OverviewPresentation::Text::stop(), {}, false, 70, active);
    connect(stop, &QAbstractButton::clicked, this, [this] { m_controller.stop(QStringLiteral("stopped")); });
    m_extend = new PillButton(OverviewPresentation::Text::extend(), QStringLiteral("plus"), false, 0, active);
    connect(m_extend, &QAbstractButton::clicked, this, [this] { m_controller.extend(1); });
    auto* restart = new PillButton(OverviewPresentation::Text::restartFor(), {}, false, 0, active);
    auto* menu = new QMenu(restart);
    // Each action captures its own option by value, since the loop variable is gone by the time
    // the menu is used. Choosing one starts a session of that length and leaves the default as it
    // is.
    for (DurationOption option : allDurationOptions)
        menu->addAction(longLabel(option), this, [this, option] { m_controller.start(rawValue(option)); });
    restart->setMenu(menu);
    layout->addWidget(stop);
    layout->addWidget(m_extend);
    layout->addWidget(restart);
    layout->addStretch(1);
    return active;
}

// Brings the whole card up to date from one snapshot of the controller. It can run for several
// signals in a row: the glow moves only if its target differs from the last one.
void HeroCard::refresh() {
    const SessionState state = SessionState::of(m_controller);
    const Glow target = glow(state);
    // Must run before m_state is overwritten, as it compares the new glow with that of the
    // previous state. The validity test forces the first call through, when m_glowTo has no colour
    // yet even if both states give the same glow.
    const bool glowChanged = target != glow(m_state) || !m_glowTo.isValid();
    m_state = state;
    m_clock->setWanted(state.isActive);
    m_flame->setMood(flameMood(state.level));
    const TintedText eyebrowText = eyebrow(state.level, state.heatBackoff);
    setTextIfChanged(m_eyebrow, eyebrowText.text);
    m_eyebrow->setTint(eyebrowText.tint);
    m_progress->setTint(eyebrowText.tint);
    const HeroControls controls = heroControls(state);
    m_controls->setCurrentWidget(controls.active ? m_active : m_idle);
    m_extend->setVisible(controls.showsExtend);
    // Stays empty when the selected default matches none of the options, and the picker is then
    // given no selection.
    std::optional<int> segment;
    for (std::size_t i = 0; i < allDurationOptions.size(); ++i) {
        if (controls.selectedDefault == allDurationOptions[i])
            segment = static_cast<int>(i);
    }
    m_duration->setSelected(segment);
    refreshClock();
    if (glowChanged) {
        const QColor to = tintColor(target.color, this, target.opacity);
        // Takes the colour on screen before m_glowTo and m_glowProgress are overwritten, because
        // currentGlow reads both. Taken later, the starting colour would already be the new one
        // and the change would be a jump.
        m_glowFrom = currentGlow();
        m_glowTo = to;
        m_glowProgress = 0;
        // A hidden card, or one under reduced motion, goes straight to the target. Without the
        // else branch the progress would stay at 0 and the old colour would remain.
        if (isVisible() && !Motion::reduceMotion())
            m_glowSpring->start();
        else
            m_glowProgress = 1;
        update();
    }
}

// Takes its own snapshot instead of using m_state, because the time left and the progress change
// between two controller signals. It leaves m_state alone, so the glow comparison in refresh isn't
// affected.
void HeroCard::refreshClock() {
    const SessionState state = SessionState::of(m_controller);
    m_bigLine->setText(bigLine(state));
    setTextIfChanged(m_detail, detail(state));
    // The bar and its gap appear and vanish together; a hidden widget takes no room in the layout,
    // so without progress the detail line ends the group.
    m_progress->setVisible(state.progress.has_value());
    m_progressGap->setVisible(state.progress.has_value());
    if (state.progress)
        m_progress->setFraction(*state.progress);
}

void HeroCard::paintEvent(QPaintEvent*) {
    // Every flame frame repaints what lies behind the flame; it only copies from the cached backdrop.
    QPainter painter(this);
    // The device painted on, not the widget, knows the scale (a render into a sharper picture).
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    // Holds each input of the drawing below; anything new drawn into the backdrop must be added
    // here, or a stale picture stays up. While the glow moves, its colour differs from step to
    // step and the pixmap is redrawn each time.
    const BackdropKey key{size(), ratio, Theme::color(ColorRole::SecondaryBackground, this), currentGlow(),
                          Theme::color(ColorRole::Separator, this, 0.6)};
    if (key != m_backdropKey || m_backdrop.isNull()) {
        m_backdropKey = key;
        // The pixmap is sized in device pixels and then told its ratio, so the drawing below keeps
        // using widget coordinates. A card of 600 by 224 at ratio 2 gets 1200 by 448 pixels.
        m_backdrop = QPixmap(size() * key.ratio);
        m_backdrop.setDevicePixelRatio(key.ratio);
        m_backdrop.fill(Qt::transparent);
        QPainter backdrop(&m_backdrop);
        backdrop.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        const QPainterPath shape = Shapes::continuousRect(box, 20);
        backdrop.fillPath(shape, key.fill);
        // Behind the flame, at the leading end.
        const qreal glowX = Mirroring::visual(*this, QRectF(box.width() * 0.12, 0, 0, 0)).x();
        // The centre lies at 12% of the width, before mirroring, and 45% of the height: 84 and 90
        // on a card of 700 by 200. Filling the card's shape with it keeps the light inside the
        // rounded corners.
        QRadialGradient gradient(QPointF(glowX, box.height() * 0.45), 340);
        gradient.setColorAt(0, key.glow);
        gradient.setColorAt(1, Qt::transparent);
        backdrop.fillPath(shape, gradient);
        Shapes::strokeInside(backdrop, box, 20, 0.5, key.edge);
    }
    painter.drawPixmap(0, 0, m_backdrop);
}

// Mixes each channel, alpha included, in a straight line by m_glowProgress: alpha 0.2 moving to
// 0.4 at progress 0.25 gives 0.25. Without a starting colour, or from progress 1 on, the target is
// returned unmixed, so an overshoot never leaves the range of a colour channel at that end.
QColor HeroCard::currentGlow() const {
    if (!m_glowFrom.isValid() || m_glowProgress >= 1)
        return m_glowTo;
    const auto mix = [this](float from, float to) {
        return from + (to - from) * static_cast<float>(m_glowProgress);
    };
    return QColor::fromRgbF(
        mix(m_glowFrom.redF(), m_glowTo.redF()), mix(m_glowFrom.greenF(), m_glowTo.greenF()),
        mix(m_glowFrom.blueF(), m_glowTo.blueF()), mix(m_glowFrom.alphaF(), m_glowTo.alphaF()));
}

void HeroCard::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_glowSpring->state() == QAbstractAnimation::Running) {
        m_glowSpring->stop();
        // Stopping alone would freeze the glow at a mix of two colours; progress 1 makes the card
        // come back in its final colour.
        m_glowProgress = 1;
    }
}

void HeroCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (!Theme::isSchemeChange(event))
        return;
    // The glow's colour belongs to the look; a new look ends any move and takes its colour at once.
    const Glow target = glow(m_state);
    m_glowSpring->stop();
    m_glowTo = tintColor(target.color, this, target.opacity);
    // With progress at 1, currentGlow ignores m_glowFrom, which still holds a colour of the
    // previous look.
    m_glowProgress = 1;
    update();
}
