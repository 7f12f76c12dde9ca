#pragma once

#include "FlameGeometry.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

// Glowmere's flame: a candle in a cup whose flame shows the awake level as a mood. The caller
// sets the frame (40 × 56 in the menu panel, 70 × 100 in the toggle HUD, 118 × 168 in the hero
// card) and the drawing scales with it.
//
// The flame flickers, sways and its glow breathes while it is lit and animating. It animates only
// while the desktop allows motion and its window is active (or the caller set
// setAnimatesWhenInactive); otherwise it shows the mood's still shape. A change of mood, of the
// permission to animate or of light/dark appearance morphs over 0.6 s; a resize snaps.
//
// It runs no timer at all while hidden, minimised, off or still, apart from the 0.6 s of a morph
// in a shown window. The glow, the flame body and the cup are cached as pixmaps per size, scale,
// appearance and mood; a frame only draws them, the flame under its moving transform.
//
// For accessibility the flame is one element named by its mood. Main thread only.
class FlameView : public QWidget {
    Q_OBJECT
public:
    using Mood = FlameMood;

    explicit FlameView(QWidget* parent = nullptr);
    explicit FlameView(Mood mood, QWidget* parent = nullptr);
    ~FlameView() override;

    Mood mood() const { return m_mood; }
    void setMood(Mood mood);

    // For a window that never becomes active (the toggle HUD): animate although it is inactive.
    void setAnimatesWhenInactive(bool animate);

    // Whether the loops run now (lit, shown, motion allowed, window active or exempt).
    bool isAnimating() const { return m_animate && m_mood != Mood::Off && m_shown; }
    // Whether a frame timer is running (loops or a morph).
    bool isTicking() const { return m_timer.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Re-reads the inputs (animation permission, appearance); morphs when `animated` and one of
    // them or the mood changed.
    void refresh(bool animated);
    void rebuild(bool animated);
    bool wantsAnimation() const;
    void watchWindow();
    void updateTimer();
    FlameState displayedState() const;
    bool morphing() const;

    void paintGlow(QPainter& painter, const FlameState& state, double breathe);
    void paintFlame(QPainter& painter, const FlameState& state, const FlameMotion& motion);
    void paintCup(QPainter& painter);

    Mood m_mood = Mood::Off;
    Mood m_builtMood = Mood::Off;
    bool m_animate = false;
    bool m_dark = true;
    QSize m_builtSize;
    bool m_animateWhenInactive = false;
    bool m_shown = false;

    FlameState m_from;
    FlameState m_to;
    QElapsedTimer m_morphClock;
    QElapsedTimer m_loopClock;
    QBasicTimer m_timer;
    int m_timerInterval = 0;
    QPointer<QWidget> m_window;
    QRect m_motionRect; // what a frame of the loops repaints

    // Pixmaps of the still parts, valid for m_builtSize, the device pixel ratio, m_dark and m_mood.
    qreal m_cacheRatio = 0;
    QPixmap m_glow;
    QPixmap m_body;
    QRectF m_bodyRect;
    QPixmap m_cup;
};
