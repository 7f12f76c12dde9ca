/*
 * Checks switching autostart on and off through the desktop entry it leaves in a temporary
 * configuration folder. TempXdg is made first in each test, so that XdgAutostart finds its folder
 * there; the tests then read or write the same file by hand and compare it with what isEnabled()
 * says.
 */
#include "XdgAutostart.h"
#include "TempXdg.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

QString entryPath(const TempXdg& xdg) {
    return xdg.configHome() + "/autostart/glowmere.desktop";
}

void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Closes when the helper returns, so the text is on disk before the test goes on.
    QFile file(path);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(XdgAutostart, WritesAndRemovesTheUsersEntry) {
    TempXdg xdg;
    XdgAutostart autostart;
    EXPECT_EQ(autostart.entryPath(), entryPath(xdg));
    EXPECT_FALSE(autostart.isEnabled());

    ASSERT_TRUE(autostart.setEnabled(true));
    EXPECT_TRUE(autostart.isEnabled());
    // Reads the file with QSettings instead of asking XdgAutostart, so the entry's real content is
    // checked.
    QSettings entry(entryPath(xdg), QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    EXPECT_EQ(entry.value("Type").toString(), "Application");
    EXPECT_EQ(entry.value("Name").toString(), "Glowmere");
    EXPECT_EQ(entry.value("Exec").toString(), "glowmere --login");

    ASSERT_TRUE(autostart.setEnabled(false));
    EXPECT_FALSE(QFile::exists(entryPath(xdg)));
    EXPECT_FALSE(autostart.isEnabled());
    EXPECT_TRUE(autostart.setEnabled(false)) << "removing an absent entry is no failure";
}

TEST(XdgAutostart, AnEntrySwitchedOffInTheDesktopCountsAsOff) {
    TempXdg xdg;
    XdgAutostart autostart;
    write(entryPath(xdg), "[Desktop Entry]\nType=Application\nExec=glowmere --login\nHidden=true\n");
    EXPECT_FALSE(autostart.isEnabled());
    // Opening with WriteOnly empties the file first, so Hidden=true is gone and only the GNOME key
    // switches this entry off.
    write(entryPath(xdg),
          "[Desktop Entry]\nType=Application\nExec=glowmere --login\nX-GNOME-Autostart-enabled=false\n");
    EXPECT_FALSE(autostart.isEnabled());
    ASSERT_TRUE(autostart.setEnabled(true)) << "switching it on again rewrites the entry";
    EXPECT_TRUE(autostart.isEnabled());
}

TEST(XdgAutostart, AnUnwritableFolderFailsAndStaysOff) {
    TempXdg xdg;
    // A file where the autostart folder should be: no entry can be made, even as root.
    write(xdg.configHome() + "/autostart", "not a folder");
    XdgAutostart autostart;
    EXPECT_FALSE(autostart.setEnabled(true));
    EXPECT_FALSE(autostart.isEnabled());
}
