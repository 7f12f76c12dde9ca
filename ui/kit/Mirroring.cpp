/*
 * Turns positions and alignments measured from the leading edge into absolute ones, reading the
 * widget's direction at each call and storing nothing.
 */
#include "Mirroring.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

QRectF Mirroring::visual(const QWidget& widget, const QRectF& logical) {
    if (!widget.isRightToLeft())
        return logical;
    // In a 200 px wide widget, a rectangle from 10 to 60 moves to 140 to 190.
    return {widget.width() - logical.right(), logical.top(), logical.width(), logical.height()};
}

Qt::Alignment Mirroring::leading(const QWidget& widget) {
    return Qt::AlignAbsolute | (widget.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
}

Qt::Alignment Mirroring::trailing(const QWidget& widget) {
    return Qt::AlignAbsolute | (widget.isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight);
}

void Mirroring::alignLeading(QLabel& label) {
    // Keeps the vertical flags. The result is absolute, so call this again after a direction
    // change.
    label.setAlignment((label.alignment() & ~Qt::AlignHorizontal_Mask) | leading(label));
}

void Mirroring::followDirection(QPainter& painter, const QWidget& widget) {
    if (!widget.isRightToLeft())
        return;
    // Together these map x to width - x; the transform stays on the painter until the caller
    // restores it.
    painter.translate(widget.width(), 0);
    painter.scale(-1, 1);
}
