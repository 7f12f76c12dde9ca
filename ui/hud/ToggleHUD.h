#pragma once

#include "ValueTypes.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class AwakeController;
class ToggleHudPanel;

// The brief confirmation after the toggle: a 220 × 220 panel near the bottom centre of the primary
// screen with the flame, "Glowmere On" or "Glowmere Off" and a line about the session's end. It
// fades in, stays 1.6 s after the last toggle, fades out and only then hides; a toggle meanwhile
// redraws it and starts both again. It never takes focus or clicks and stays above other windows.
//
// One panel, created on the first show and reused. No timer runs while it is hidden.
// Main thread only.
class ToggleHUD : public QObject {
    Q_OBJECT

public:
    // Translucent with rounded corners where a compositor blends windows, else an opaque
    // rounded panel.
    enum class Backdrop { Translucent, Opaque };
    // Milliseconds on a clock that only moves forward; tests pass their own.
    using MonotonicClock = std::function<qint64()>;

    explicit ToggleHUD(Backdrop backdrop, MonotonicClock clock = {}, QObject* parent = nullptr);
    ~ToggleHUD() override;

    // Called with the panel once it is made, before it is first shown: to present it otherwise
    // than as a window of its own.
    void setPanelMade(std::function<void(QWidget& panel)> made) { m_panelMade = std::move(made); }

    // Shows the state `controller` is in now.
    void show(const AwakeController& controller);

    // The panel window; nullptr before the first show.
    ToggleHudPanel* panel() const;

    // Sets the panel's opacity for the clock's time and hides it once faded out; the panel's
    // own timer calls it while the panel is shown.
    void animate();
    // Whether the panel's timer is set; never while the panel is hidden.
    bool isAnimating() const { return m_frame.isActive(); }

private:
    Backdrop m_backdrop;
    MonotonicClock m_clock;
    std::function<void(QWidget&)> m_panelMade;
    std::unique_ptr<ToggleHudPanel> m_panel;
    QTimer m_frame;
    qint64 m_shownAt = 0;
    bool m_reduceMotion = false;
};
