/*
 * Follows processes to their end and lists running ones by name, with factsOf() supplying what
 * /proc says for both. follow() opens a pidfd, checks the process behind it, then stores an Entry
 * under a new handle with a notifier on the descriptor. When the descriptor turns readable, the
 * event loop calls ended(), which takes the Entry out of the map and runs its callback; drop()
 * removes it without one. running() opens no pidfd, so its result is a snapshot, and the identity
 * in it lets follow() refuse a process that has since taken over the id.
 */
#include "PidfdProcessWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr qsizetype commandNameLength = 15;

struct ProcessFacts {
    QString name;
    QString program; // file name of the first argument
    QString identity;
    uint realUid = 0;
    bool zombie = false;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What /proc tells of process `pid`; nothing when it has gone or /proc is unreadable.
std::optional<ProcessFacts> factsOf(const QString& procRoot, qint64 pid) {
    const QString dir = procRoot + u'/' + QString::number(pid);
    // The command name in /proc/PID/stat is in parentheses and may itself hold ") ".
    const QByteArray stat = readAll(dir + QStringLiteral("/stat"));
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // After the name: state (field 3) ... start time (field 22).
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // fields[0] is field 3, so field n stands at fields[n - 3] and the start time at fields[19]; a
    // line with fewer than 20 fields after the name is refused.
    constexpr int startTimeAfterName = 22 - 3;
    if (fields.size() <= startTimeAfterName)
        return std::nullopt;

    ProcessFacts facts;
    facts.zombie = fields[0] == "Z" || fields[0] == "X";
    facts.identity = QString::fromLatin1(fields[startTimeAfterName]);
    const QString command = QString::fromUtf8(readAll(dir + QStringLiteral("/comm"))).trimmed();
    const QByteArray arguments = readAll(dir + QStringLiteral("/cmdline"));
    // The arguments are separated by NUL bytes. A command of "xfce4-power-man" (15 characters)
    // with a first argument ending in "/xfce4-power-manager" gives the longer name below; a
    // shorter command is taken as it stands, whatever the program is called.
    facts.program = QFileInfo(QString::fromUtf8(arguments.left(arguments.indexOf('\0')))).fileName();
    // The kernel keeps 15 characters of a command name; the program's own name says it whole.
    facts.name =
        command.size() == commandNameLength && facts.program.startsWith(command) ? facts.program : command;

    bool uidFound = false;
    for (const QByteArray& line : readAll(dir + QStringLiteral("/status")).split('\n')) {
        if (line.startsWith("Uid:")) {
            // The line lists the real, effective, saved and file system user ids in that order, so
            // the first is the real one.
            const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
            facts.realUid = ids.first().toUInt(&uidFound);
            break;
        }
    }
    if (!uidFound)
        return std::nullopt;
    return facts;
}

// Polls with a zero timeout, so it never waits. An unreaped zombie counts as ended, since its
// pidfd is already readable.
bool hasEnded(int pidfd) {
    pollfd ready{pidfd, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

} // namespace

struct PidfdProcessWatch::Entry {
    int pidfd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void(Handle)> onEnd;

    // The notifier goes before the descriptor is closed, so that it never watches a closed number
    // or one reused for another file.
    ~Entry() {
        notifier.reset();
        if (pidfd >= 0)
            ::close(pidfd);
    }
};

PidfdProcessWatch::PidfdProcessWatch(QString procRoot, QObject* parent)
    : QObject(parent)
    , m_procRoot(std::move(procRoot)) {}

// Defined here because destroying the map needs the complete Entry type, which the header only
// declares.
PidfdProcessWatch::~PidfdProcessWatch() = default;

ProcessWatch::FollowResult PidfdProcessWatch::follow(qint64 pid, const QString& identity,
                                                     std::function<void(Handle)> onEnd) {
    // The range check comes before the cast to pid_t, which would otherwise cut 4294967301 down to
    // process 5.
    if (pid <= 0 || pid > INT_MAX)
        return PidfdProcessWatch::tr("not a process id: %1").arg(pid);
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (pidfd < 0) {
        if (errno == ESRCH)
            return PidfdProcessWatch::tr("no process %1 is running").arg(pid);
        return PidfdProcessWatch::tr("cannot follow process %1: %2")
            .arg(pid)
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // From here on the Entry owns the descriptor, so each early return below closes it.
    auto entry = std::make_unique<Entry>();
    entry->pidfd = pidfd;

    // Read after the pidfd is open: while it shows the process still running, /proc/PID is that
    // process and no later one with its id.
    const std::optional<ProcessFacts> facts = factsOf(m_procRoot, pid);
    // hasEnded() has to be asked after factsOf(): only a process still running then proves that
    // the facts read were its own. An empty identity accepts whichever process has the id now.
    if (!facts || hasEnded(pidfd) || (!identity.isEmpty() && facts->identity != identity))
        return PidfdProcessWatch::tr("process %1 has already ended").arg(pid);
    if (facts->realUid != ::getuid())
        return PidfdProcessWatch::tr("process %1 belongs to another user").arg(pid);

    const Handle handle = m_nextHandle++;
    entry->onEnd = std::move(onEnd);
    entry->notifier = std::make_unique<QSocketNotifier>(pidfd, QSocketNotifier::Read);
    connect(entry->notifier.get(), &QSocketNotifier::activated, this, [this, handle] { ended(handle); });
    m_followed.emplace(handle, std::move(entry));
    return Followed{handle, Process{pid, facts->name, facts->identity}};
}

void PidfdProcessWatch::drop(Handle handle) {
    m_followed.erase(handle);
}

void PidfdProcessWatch::ended(Handle handle) {
    const auto found = m_followed.find(handle);
    if (found == m_followed.end())
        return;
    // Taken out of the map before the callback runs, so a drop() of this handle from within it
    // finds nothing to erase. The local Entry closes the descriptor on return.
    std::unique_ptr<Entry> entry = std::move(found->second);
    m_followed.erase(found);
    // The notifier is inside its own signal: let it go once the event loop is back.
    entry->notifier->setEnabled(false);
    entry->notifier.release()->deleteLater();
    entry->onEnd(handle);
}

QList<ProcessWatch::Process> PidfdProcessWatch::running(const QStringList& names) {
    QList<Process> matching;
    if (names.isEmpty())
        return matching;
    const QStringList entries = QDir(m_procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        // /proc also holds directories that are not processes, such as "sys".
        if (!isPid)
            continue;
        const std::optional<ProcessFacts> facts = factsOf(m_procRoot, pid);
        if (!facts || facts->zombie || facts->realUid != ::getuid())
            continue;
        if (names.contains(facts->name) || (!facts->program.isEmpty() && names.contains(facts->program)))
            matching << Process{pid, facts->name, facts->identity};
    }
    return matching;
}
