#pragma once

#include "ViewTint.h"

#include <QWidget>

class AwakeController;
class ShownTimer;
class TintLabel;
class QLabel;

// The live status at the foot of the sidebar: a dot in the level's colour (glowing during a session),
// "Awake" or "Off", and the time left. Follows the controller's signals and, while shown, redraws the
// time left every 30 seconds. Main thread only.
class SidebarStatus : public QWidget {
    Q_OBJECT
public:
    explicit SidebarStatus(AwakeController& controller, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    AwakeController& m_controller;
    QLabel* m_title;
    TintLabel* m_subtitle;
    ViewTint m_dot = ViewTint::Secondary;
    double m_glow = 0;
    ShownTimer* m_timer;
};
