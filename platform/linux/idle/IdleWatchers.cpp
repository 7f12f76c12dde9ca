#include "IdleWatchers.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace {

bool lxqt(const QStringList& commands, const QString& currentDesktop) {
    if (!commands.isEmpty())
        return commands.contains(QLatin1String("lxqt-powermanag"));
    return currentDesktop.split(u':').contains(QLatin1String("LXQt"), Qt::CaseInsensitive);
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
    return lxqt(commands, currentDesktop) || commands.contains(QLatin1String("swayidle"));
}
