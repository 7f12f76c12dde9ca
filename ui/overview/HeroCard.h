#pragma once

#include "SessionState.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class AwakeController;
class FlameView;
class NumericText;
class PillButton;
class SegmentedPicker;
class ShownTimer;
class ThinProgressBar;
class TintLabel;
class QStackedWidget;

// The overview's first card: the flame, the state, the time left and the session controls. Idle, a
// duration picker bound to the default length and "Keep Awake" (also Return); during a session "Stop",
// "1 Hour" and the "Restart For" menu. The glow behind it follows the level.
//
// Follows the controller's signals; while shown, the time left and the progress are redrawn once a
// second. Main thread only.
class HeroCard : public QWidget {
    Q_OBJECT
public:
    explicit HeroCard(AwakeController& controller, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildIdleControls();
    QWidget* buildActiveControls();
    void refresh();
    void refreshClock();
    QColor currentGlow() const;

    // What the backdrop pixmap (fill, glow and edge) was drawn for.
    struct BackdropKey {
        QSize size;
        qreal ratio = 0;
        QColor fill;
        QColor glow;
        QColor edge;
        bool operator==(const BackdropKey&) const = default;
    };

    AwakeController& m_controller;
    SessionState m_state;
    // The glow moves from the old level's colour to the new one's on a spring.
    QColor m_glowFrom;
    QColor m_glowTo;
    double m_glowProgress = 1;
    class QVariantAnimation* m_glowSpring;
    FlameView* m_flame;
    TintLabel* m_eyebrow;
    NumericText* m_bigLine;
    TintLabel* m_detail;
    QWidget* m_progressGap;
    ThinProgressBar* m_progress;
    QStackedWidget* m_controls;
    QWidget* m_idle;
    QWidget* m_active;
    SegmentedPicker* m_duration;
    PillButton* m_extend;
    ShownTimer* m_clock;
    BackdropKey m_backdropKey;
    QPixmap m_backdrop;
};
