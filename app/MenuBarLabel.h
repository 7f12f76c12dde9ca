#pragma once

#include <QString>

class AwakeController;

// What the tray item shows: the symbol the controller names and, when the "menuBarTime" setting is
// on and a timed session is not cooling, the time left ("7:59").
struct MenuBarLabel {
    QString symbol;
    QString time; // empty: the symbol alone
    bool operator==(const MenuBarLabel&) const = default;
};

MenuBarLabel menuBarLabel(const AwakeController& controller, bool showTime);

// The tooltip's text in the user's language: the state, then for a session its time left and end or
// what it waits for, then the battery and its temperature where known.
QString trayToolTip(const AwakeController& controller);

// "Glowmere", the tooltip's title.
inline const QString trayTitle = QStringLiteral("Glowmere");
