#pragma once

#include <QString>
#include <QStringList>

// What the running desktop's idle watcher heeds, told from its processes (or, where /proc cannot
// tell, from XDG_CURRENT_DESKTOP).
namespace IdleWatchers {

// The commands of the processes under `procRoot`, as the kernel keeps them (15 characters).
QStringList runningCommands(const QString& procRoot = QStringLiteral("/proc"));

// Whether the desktop's idle watcher honours no inhibitor, so that only the X server's idle time
// holds it off: LXQt's power management.
bool ignoresInhibitors(const QStringList& commands, const QString& currentDesktop);

// Whether keeping the system awake also keeps the screen on: LXQt's watcher, held off only as a
// whole, and idle managers driven by logind's idle lock, which blank the screen only when nothing
// blocks idle (swayidle).
bool screenFollowsSystem(const QStringList& commands, const QString& currentDesktop);

} // namespace IdleWatchers
