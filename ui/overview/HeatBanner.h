#pragma once

#include "ViewTint.h"

#include <QWidget>

class AwakeController;
class SymbolIcon;
class TintLabel;
class QLabel;

// Shown on the overview while the heat guard has backed off: what it did and when it picks up again.
// Hides itself otherwise. Follows the controller's signals. Main thread only.
class HeatBanner : public QWidget {
    Q_OBJECT
public:
    explicit HeatBanner(AwakeController& controller, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    AwakeController& m_controller;
    SymbolIcon* m_symbol;
    QLabel* m_title;
    TintLabel* m_text;
    ViewTint m_tint = ViewTint::Orange;
};
