/*
 * Builds the path and creates the directory once, in a static's initialiser; later calls return
 * the stored string.
 */
#include "DataDirectory.h"

#include <QDir>
#include <QStandardPaths>

QString dataDirectory() {
    static const QString directory = [] {
        const QString path =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Glowmere");
        QDir().mkpath(path);
        return path;
    }();
    return directory;
}
