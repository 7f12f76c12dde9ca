// Writes the program's icon as hicolor PNGs: <dir>/<size>x<size>/apps/org.glowmere.Glowmere.png.
#include "AppIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin while it is
    // constructed; "offscreen" lets this run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: glowmere_icons DIR\n");
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // One arg() fills both %2 places: size 16 gives "DIR/16x16/apps".
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(dir) || !appIconImage(size).save(dir + QStringLiteral("/org.glowmere.Glowmere.png")))
            return 1;
    }
    return 0;
}
