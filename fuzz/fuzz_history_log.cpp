// Writes arbitrary bytes as a whole log file and builds a History from it, as at launch.
#include "HistoryFuzzing.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzClock clock;
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("glowmere.log"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const History history(path, clock);
    queryEverything(history, clock);
    return 0;
}
