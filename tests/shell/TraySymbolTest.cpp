#include "TraySymbol.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The smallest rectangle holding every pixel of `image` that is not transparent.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// A tray draws its icons in a square slot; the symbol fills it as the desktop's own icons do,
// at every size a tray asks for (2x scale asks for the doubled size).
TEST(TraySymbol, FillsTheSlotAtEverySize) {
    for (const char* symbol : {"moon.zzz", "flame.fill", "flame", "thermometer.sun", "snowflake"}) {
        const QList<QImage> images = traySymbolImages(QString::fromLatin1(symbol));
        ASSERT_EQ(images.size(), static_cast<qsizetype>(std::size(traySymbolSizes)));
        for (qsizetype i = 0; i < images.size(); ++i) {
            const int size = traySymbolSizes[i];
            EXPECT_EQ(images[i].size(), QSize(size, size));
            const QRect ink = inkBounds(images[i]);
            EXPECT_GE(std::max(ink.width(), ink.height()), size - 1) << symbol << " at " << size << ": " << ink.width()
                                                                     << "x" << ink.height();
            EXPECT_LE(std::abs(ink.center().x() - size / 2), 1) << symbol << " at " << size;
            EXPECT_LE(std::abs(ink.center().y() - size / 2), 1) << symbol << " at " << size;
        }
    }
}
