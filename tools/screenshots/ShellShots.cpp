// The tray symbols on light and dark panels, and the app icon.
#include "Screenshots.h"

#include "AppIcon.h"
#include "TraySymbol.h"

#include <QPainter>
#include <QWidget>

namespace {

// Each tray symbol at the sizes panels use, on a light and on a dark panel strip.
class TrayStrip : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QStringList symbols{"moon.zzz", "flame.fill", "flame", "thermometer.sun", "snowflake"};
        const QColor panels[] = {QColor(0xf2, 0xf2, 0xf2), QColor(0x30, 0x30, 0x34),
                                 QColor(0x1a, 0x5f, 0xb4)};
        for (int row = 0; row < 3; ++row) {
            const QRect strip(0, row * 48, width(), 48);
            painter.fillRect(strip, panels[row]);
            int x = 8;
            for (const QString& symbol : symbols) {
                for (int size : {16, 22, 32}) {
                    const QList<QImage> images = traySymbolImages(symbol);
                    const int index = size == 16 ? 0 : size == 22 ? 1 : 3;
                    painter.drawImage(QPoint(x, strip.center().y() - size / 2), images[index]);
                    x += size + 6;
                }
                x += 14;
            }
            painter.drawImage(QRect(x, strip.top() + 8, 32, 32), appIconImage(64));
        }
    }
};

} // namespace

GLOWMERE_SCREENSHOTS(tray_symbols) {
    TrayStrip strip;
    strip.resize(620, 144);
    shots.save(strip, "tray-symbols");
}
