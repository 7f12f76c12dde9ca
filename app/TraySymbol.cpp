#include "TraySymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QColor tint(const QString& symbol) {
    if (symbol == QLatin1String("flame.fill") || symbol == QLatin1String("flame"))
        return QColor(0xff, 0x8a, 0x1f);
    if (symbol == QLatin1String("thermometer.sun"))
        return QColor(0xff, 0x4d, 0x3a);
    if (symbol == QLatin1String("snowflake"))
        return QColor(0x3c, 0xc8, 0xf0);
    return QColor(0xb8, 0xb8, 0xc0);
}

QImage draw(const QString& symbol, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = size / 8.0;
    const QRectF box(margin, margin, size - 2 * margin, size - 2 * margin);
    // A dark rim under a light fill keeps the shape readable on either panel colour.
    painter.setPen(QPen(QColor(0, 0, 0, 150), qMax(1.0, size / 16.0)));
    painter.setBrush(tint(symbol));
    painter.drawEllipse(box);
    return image;
}

} // namespace

QList<QImage> traySymbolImages(const QString& symbol) {
    QList<QImage> images;
    for (int size : traySymbolSizes)
        images << draw(symbol, size);
    return images;
}
