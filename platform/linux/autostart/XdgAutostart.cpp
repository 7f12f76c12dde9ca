/*
 * Switches the start at login on and off through a single desktop entry file. No state is cached:
 * isEnabled() reads the file on each call, so changes made by the desktop count at once.
 * setEnabled() writes or removes the file and then looks at the disk again to report what really
 * holds.
 */
#include "XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QByteArray entry = "[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=Glowmere\n"
                         "Comment=Keep the computer awake for a while, backing off before it overheats\n"
                         "Icon=org.glowmere.Glowmere\n"
                         "Exec=glowmere --login\n"
                         "Terminal=false\n"
                         "X-GNOME-Autostart-enabled=true\n";

} // namespace

XdgAutostart::XdgAutostart(QString entryPath)
    : m_entryPath(entryPath.isEmpty() ? defaultEntryPath() : std::move(entryPath)) {}

QString XdgAutostart::defaultEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/glowmere.desktop");
}

bool XdgAutostart::isEnabled() const {
    // Checked first because QSettings reports no error for a missing file, which would then count
    // as enabled.
    if (!QFileInfo(m_entryPath).isFile())
        return false;
    QSettings desktopFile(m_entryPath, QSettings::IniFormat);
    desktopFile.beginGroup(QStringLiteral("Desktop Entry"));
    // A missing key reads as an empty text, so an entry with neither key counts as on.
    const bool hidden = desktopFile.value(QStringLiteral("Hidden")).toString() == QLatin1String("true");
    const bool gnomeOff =
        desktopFile.value(QStringLiteral("X-GNOME-Autostart-enabled")).toString() == QLatin1String("false");
    return desktopFile.status() == QSettings::NoError && !hidden && !gnomeOff;
}

bool XdgAutostart::setEnabled(bool enabled) {
    if (!enabled) {
        QFile::remove(m_entryPath);
        // The result of remove() is not used, since it is false when there was no file; what
        // counts is that none is left.
        return !QFileInfo::exists(m_entryPath);
    }
    if (!QDir().mkpath(QFileInfo(m_entryPath).absolutePath()))
        return false;
    QSaveFile file(m_entryPath);
    // Returning before commit() discards the temporary file and leaves an existing entry as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size())
        return false;
    return file.commit() && isEnabled();
}
