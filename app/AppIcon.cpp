/*
 * Paints the icon in code on a 64-unit grid, a dark rounded tile first and then the flame glyph
 * over it. appIcon() repeats the painting for each size instead of scaling one picture.
 */
#include "AppIcon.h"

#include "Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

QImage appIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Measures are in 64ths of the side: at size 32 a unit is 0.5, so the tile runs from 2 to 30
    // pixels.
    const qreal unit = size / 64.0;
    const QRectF tile(4 * unit, 4 * unit, 56 * unit, 56 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x24, 0x30));
    painter.drawRoundedRect(tile, 14 * unit, 14 * unit);

    QLinearGradient flame(0, tile.bottom() - 6 * unit, 0, tile.top() + 6 * unit);
    flame.setColorAt(0, QColor(0xe8, 0x50, 0x1e));
    flame.setColorAt(1, QColor(0xff, 0xc0, 0x43));
    painter.setPen(QPen(QBrush(flame), 0));
    painter.setFont(Symbols::font(40 * unit));
    painter.drawText(tile, Qt::AlignCenter, Symbols::glyph(QStringLiteral("flame.fill")));
    return image;
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    return icon;
}
