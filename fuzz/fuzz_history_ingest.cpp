// Feeds arbitrary bytes to History::ingest, one line per line feed, as the log writer would hand them on.
#include "HistoryFuzzing.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzClock clock;
    History history(QString(), clock);
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& line : bytes.split('\n'))
        history.ingest(QString::fromUtf8(line));
    queryEverything(history, clock);
    return 0;
}
