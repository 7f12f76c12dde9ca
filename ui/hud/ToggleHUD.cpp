/*
 * Runs each confirmation as a chain of single-shot timer steps. show() fills and places the panel,
 * notes the clock and the motion setting, then calls animate(), which sets the opacity and arms
 * the next step, or hides the panel and ends the chain. Opacity is worked out from the elapsed
 * time, so a late step skips ahead instead of slowing the fade.
 */
#include "ToggleHUD.h"

#include "AwakeController.h"
#include "Motion.h"
#include "ToggleHudPanel.h"
#include "ToggleHudRules.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kFrameMs = 16;

qint64 steadyMs() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

ToggleHUD::ToggleHUD(Backdrop backdrop, MonotonicClock clock, QObject* parent)
    : QObject(parent)
    , m_backdrop(backdrop)
    , m_clock(clock ? std::move(clock) : MonotonicClock(steadyMs)) {
    m_frame.setSingleShot(true);
    connect(&m_frame, &QTimer::timeout, this, &ToggleHUD::animate);
}

ToggleHUD::~ToggleHUD() = default;

ToggleHudPanel* ToggleHUD::panel() const {
    return m_panel.get();
}

void ToggleHUD::show(const AwakeController& controller) {
    if (!m_panel) {
        m_panel = std::make_unique<ToggleHudPanel>(m_backdrop == Backdrop::Translucent);
        if (m_panelMade)
            m_panelMade(*m_panel);
    }
    m_panel->setContent(controller.isActive(),
                        ToggleHudRules::detail(controller.isActive(), controller.endDate(), controller.now()),
                        controller.level());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_panel->move(ToggleHudRules::topLeft(screen->availableGeometry()));

    // A new start time makes a toggle during the fade-out begin again at the fade-in.
    m_shownAt = m_clock();
    m_reduceMotion = Motion::reduceMotion();
    // A reused panel still has its last opacity; zero before show() keeps it from flashing.
    m_panel->setWindowOpacity(0);
    m_panel->show();
    m_panel->raise();
    animate();
}

void ToggleHUD::animate() {
    if (!m_panel || !m_panel->isVisible())
        return;
    const qint64 elapsed = m_clock() - m_shownAt;
    if (ToggleHudRules::gone(elapsed, m_reduceMotion)) {
        m_frame.stop();
        m_panel->hide();
        return;
    }
    m_panel->setWindowOpacity(ToggleHudRules::opacity(elapsed, m_reduceMotion));
    // Frames only while fading; one wake-up at the start of the fade-out in between.
    const bool holding =
        elapsed < ToggleHudRules::kFadeOutDelayMs && (m_reduceMotion || elapsed >= ToggleHudRules::kFadeInMs);
    // At 150 ms this waits 1450 ms in one go. Starting a running timer replaces its pending step,
    // so repeated toggles do not stack up chains.
    m_frame.start(holding ? int(ToggleHudRules::kFadeOutDelayMs - elapsed) : kFrameMs);
}
