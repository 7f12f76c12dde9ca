// The history's read of a log in a process of its own, as at launch: nothing warmed up, no earlier
// allocations, the time zone not yet loaded. fresh_start_bench.py runs it many times and takes the median.
//   history_fresh_read --write-log PATH       writes the full-size log of YearOfUse.h to PATH
//   history_fresh_read PATH                   reads PATH once and prints the time taken
//   history_fresh_read --in-background PATH   the same, as the program reads it: from making the history
//                                             until it has taken over the worker's lists
#include "History.h"
#include "SystemClock.h"
#include "YearOfUse.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <chrono>
#include <ctime>

namespace {

// CPU time of the whole process, all threads: on a loaded machine it says more than the wall clock.
double cpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

int writeLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    return file.write(YearOfUse().log()) > 0 ? 0 : 1;
}

int readOnce(const QString& path, History::Read read) {
    const SystemClock clock;
    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = cpuMilliseconds();
    const History history(path, clock, read);
    if (!history.isLoaded()) {
        QEventLoop loop;
        QObject::connect(&history, &History::loaded, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    const double cpu = cpuMilliseconds() - cpuStarted;

    const qint64 bytes = QFileInfo(path).size();
    QTextStream(stdout) << "read " << bytes << " bytes in " << took.count()
                        << " ms: " << static_cast<double>(bytes) / 1e3 / took.count() << " MB/s, " << cpu
                        << " ms of CPU time; " << history.samples().size() << " samples, "
                        << history.sessions().size() << " sessions, " << history.saves().size() << " saves\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--write-log"))
        return writeLog(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--in-background"))
        return readOnce(arguments[1], History::Read::InBackground);
    if (arguments.size() == 1)
        return readOnce(arguments[0], History::Read::Now);
    QTextStream(stderr) << "usage: history_fresh_read [--write-log | --in-background] PATH\n";
    return 2;
}
