#include "IdleWatchers.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace {

// Whether `command` runs, or, where /proc told nothing, whether the desktop is `desktop`.
bool runs(const QStringList& commands, QLatin1String command, const QString& currentDesktop,
          QLatin1String desktop) {
    if (!commands.isEmpty())
        return commands.contains(command);
    return currentDesktop.split(u':').contains(desktop, Qt::CaseInsensitive);
}

bool lxqt(const QStringList& commands, const QString& currentDesktop) {
    return runs(commands, QLatin1String("lxqt-powermanag"), currentDesktop, QLatin1String("LXQt"));
}

// XFCE's power manager blanks the screen and powers it down on its own timeouts and holds them off
// with the one inhibitor that also holds off its suspend, and hands that on to the screen saver.
bool xfcePowerManager(const QStringList& commands, const QString& currentDesktop) {
    return runs(commands, QLatin1String("xfce4-power-man"), currentDesktop, QLatin1String("XFCE"));
}

} // namespace

QStringList IdleWatchers::runningCommands(const QString& procRoot) {
    QStringList commands;
    for (const QString& pid : QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(procRoot + u'/' + pid + QLatin1String("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            commands << QString::fromUtf8(comm.readAll().trimmed());
    }
    return commands;
}

DesktopIdleWatcher::DesktopIdleWatcher(QString procRoot, QString currentDesktop)
    : m_procRoot(std::move(procRoot))
    , m_currentDesktop(std::move(currentDesktop)) {}

const QStringList& DesktopIdleWatcher::commands() {
    if (!m_commands)
        m_commands = IdleWatchers::runningCommands(m_procRoot);
    return *m_commands;
}

bool IdleWatchers::ignoresInhibitors(const QStringList& commands, const QString& currentDesktop) {
    return lxqt(commands, currentDesktop);
}

bool IdleWatchers::screenFollowsSystem(const QStringList& commands, const QString& currentDesktop) {
    return lxqt(commands, currentDesktop) || xfcePowerManager(commands, currentDesktop) ||
           commands.contains(QLatin1String("swayidle"));
}
