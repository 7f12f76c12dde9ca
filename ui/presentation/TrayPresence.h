#pragma once

#include "InterfaceSettings.h"

#include <QString>

// Where the program shows itself when the desktop may have no tray at all (no StatusNotifierWatcher
// and no XEmbed tray: GNOME without an extension, many tiling setups). `trayHost`: the desktop has
// a tray for the item. Without one, a running session must never be left invisible: the taskbar
// entry stands in for the tray.

// The settings note where the desktop has no tray; empty where it has one.
QString noTrayNote(bool trayHost);

// Whether the settings offer `choice`: "Tray only" only where there is a tray.
bool presenceSelectable(AppPresence choice, bool trayHost);

// Whether "Show time left in the tray" can be changed: only while a tray shows the item.
bool trayTimeEditable(AppPresence presence, bool trayHost);

// The presence applied to the windows: the chosen one, but with windows in the taskbar when the
// choice was "Tray only" and there is no tray.
AppPresence effectivePresence(AppPresence chosen, bool trayHost);

// Whether the main window keeps its taskbar entry (closing it minimises it): always for "Taskbar
// only"; without a tray, while a session runs.
bool keepsTaskbarEntry(AppPresence chosen, bool trayHost, bool sessionRuns);

// Whether closing the main window then tells the user that Glowmere keeps running: where the
// choice expected a tray that the desktop does not have.
bool tellsKeepsRunning(AppPresence chosen, bool trayHost);

// What the user is told, once, when closing the main window leaves Glowmere in the taskbar
// because the desktop has no tray.
struct KeepsRunningNotice {
    QString title;
    QString body;
};
KeepsRunningNotice keepsRunningNotice();
