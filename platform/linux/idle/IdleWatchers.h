#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the running desktop's idle watcher heeds, told from its processes (or, where /proc cannot
// tell, from XDG_CURRENT_DESKTOP).
namespace IdleWatchers {

// The commands of the processes under `procRoot`, as the kernel keeps them (15 characters).
QStringList runningCommands(const QString& procRoot = QStringLiteral("/proc"));

// Whether the desktop's idle watcher honours no inhibitor, so that only the X server's idle time
// holds it off: LXQt's power management.
bool ignoresInhibitors(const QStringList& commands, const QString& currentDesktop);

// Whether keeping the system awake also keeps the screen on: LXQt's watcher, held off only as a
// whole; XFCE's power manager, whose one inhibitor holds its blanking too; and idle managers driven
// by logind's idle lock, which blank the screen only when nothing blocks idle (swayidle).
bool screenFollowsSystem(const QStringList& commands, const QString& currentDesktop);

} // namespace IdleWatchers

// The running desktop's idle watcher, told from /proc the first time it is asked: a scan reads every
// process's name, which start-up need not wait for.
class DesktopIdleWatcher {
public:
    explicit DesktopIdleWatcher(QString procRoot = QStringLiteral("/proc"),
                                QString currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP"));

    bool ignoresInhibitors() { return IdleWatchers::ignoresInhibitors(commands(), m_currentDesktop); }
    bool screenFollowsSystem() { return IdleWatchers::screenFollowsSystem(commands(), m_currentDesktop); }

private:
    const QStringList& commands();

    QString m_procRoot;
    QString m_currentDesktop;
    std::optional<QStringList> m_commands;
};
