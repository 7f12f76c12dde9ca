#pragma once

#include "ComponentRules.h"

#include <QWidget>

class QVariantAnimation;

// The system thermal state (0 normal, 1 warm, 2 hot, 3 critical) as four capsules in a row: those up
// to the state lit in its colour (green, yellow, orange, red), the rest dimmed. A change of state
// blends the colours with an ease-in-out. Hidden from assistive technology: the reading card names
// the state in text. Main thread only.
class ThermalMeter : public QWidget {
    Q_OBJECT

public:
    explicit ThermalMeter(int state, QWidget* parent = nullptr);

    int state() const { return m_state; }
    void setState(int state);
    // True while the colours blend towards a new state.
    bool isTransitioning() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_state;
    int m_previousState;
    double m_progress = 1;
    QVariantAnimation* m_transition;
};
