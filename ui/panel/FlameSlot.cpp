/*
 * Draws one flame symbol in a fixed frame, with shape and colour chosen from the level last given
 * to setLevel. Setting the same level again causes no repaint.
 */
#include "FlameSlot.h"

#include "Symbols.h"
#include "Theme.h"

#include <QPainter>

FlameSlot::FlameSlot(QSize frame, QWidget* parent)
    : QWidget(parent) {
    setFixedSize(frame);
}

void FlameSlot::setLevel(AwakeLevel level) {
    if (level == m_level)
        return;
    m_level = level;
    update();
}

void FlameSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The filled orange flame is the starting choice; ScreenAndSystem keeps it, and the other
    // cases replace what differs.
    QString symbol = QStringLiteral("flame.fill");
    ColorRole role = ColorRole::Orange;
    switch (m_level) {
    case AwakeLevel::Off:
        symbol = QStringLiteral("flame");
        role = ColorRole::TertiaryText;
        break;
    case AwakeLevel::ScreenAndSystem:
        break;
    case AwakeLevel::SystemOnly:
        role = ColorRole::Yellow;
        break;
    case AwakeLevel::Cooling:
        role = ColorRole::Cyan;
        break;
    }
    // The size follows the shorter side, so the symbol fits any frame shape: 40 by 60 gives 36.
    Symbols::draw(painter, rect(), symbol, Theme::color(role, this), std::min(width(), height()) * 0.9);
}
