#pragma once

#include <QString>

class AwakeController;

// What the tray item shows: the symbol the controller names and, when the "menuBarTime" setting is
// on and a timed session is not cooling, the time left ("7:59"); the tooltip adds the status line.
struct MenuBarLabel {
    QString symbol;
    QString time; // empty: the symbol alone
    bool operator==(const MenuBarLabel&) const = default;
};

MenuBarLabel menuBarLabel(const AwakeController& controller, bool showTime);

// The tooltip's text: the status line, and below it what a session without end waits for.
QString trayToolTip(const AwakeController& controller);

// "Glowmere", the tooltip's title.
inline const QString trayTitle = QStringLiteral("Glowmere");
