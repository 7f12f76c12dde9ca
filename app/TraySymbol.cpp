#include "TraySymbol.h"

#include "Symbols.h"
#include "Theme.h"

#include <QPainter>

namespace {

// Lit states in their warm or cool colour; the idle moon in a light grey. Panels are light or
// dark, so each shape gets a dark rim that keeps it apart from a light panel while the fill
// stands out on a dark one.
QColor tint(const QString& symbol) {
    if (symbol == QLatin1String("flame.fill") || symbol == QLatin1String("flame"))
        return Theme::color(ColorRole::Orange, true);
    if (symbol == QLatin1String("thermometer.sun"))
        return Theme::color(ColorRole::Red, true);
    if (symbol == QLatin1String("snowflake"))
        return Theme::color(ColorRole::Cyan, true);
    return QColor(0xd8, 0xd8, 0xde);
}

QImage draw(const QString& symbol, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The shape fills the slot as the desktop's own icons do, its rim reaching the edge.
    const qreal rim = qMax(1.0, size / 24.0);
    const QRectF box = QRectF(0, 0, size, size).adjusted(rim, rim, -rim, -rim);
    const QColor rimColour(0, 0, 0, 170);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx || dy)
                Symbols::drawFilling(painter, box.translated(dx * rim, dy * rim), symbol, rimColour);
        }
    }
    Symbols::drawFilling(painter, box, symbol, tint(symbol));
    return image;
}

} // namespace

QList<QImage> traySymbolImages(const QString& symbol) {
    QList<QImage> images;
    for (int size : traySymbolSizes)
        images << draw(symbol, size);
    return images;
}
