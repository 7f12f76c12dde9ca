#pragma once

#include "Ports.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

// Follows processes through pidfds (pidfd_open, Linux 5.3): the descriptor turns readable the
// moment its process ends, whatever ended it, and it stays tied to that process, so an id reused
// later is never taken for it. A process's identity is its start time in /proc/PID/stat.
//
// Only processes of this user (their real user id) are followed or listed. A process is named by
// its command name, or by its program's file name where the kernel cut the command name short.
// Ends are delivered from the Qt event loop. Main thread only.
class PidfdProcessWatch : public QObject, public ProcessWatch {
    Q_OBJECT

public:
    // `procRoot`: where /proc is mounted.
    explicit PidfdProcessWatch(QString procRoot = QStringLiteral("/proc"), QObject* parent = nullptr);
    ~PidfdProcessWatch() override;

    FollowResult follow(qint64 pid, const QString& identity, std::function<void(Handle)> onEnd) override;
    void drop(Handle handle) override;
    // Matched on the command name (/proc/PID/comm, at most 15 characters) or on the file name of
    // the program the process runs (its first argument), so long names match too.
    QList<Process> running(const QStringList& names) override;

private:
    struct Entry;
    void ended(Handle handle);

    QString m_procRoot;
    std::map<Handle, std::unique_ptr<Entry>> m_followed;
    Handle m_nextHandle = 1;
};
