/*
 * Decides how the program stays reachable on a desktop with or without a tray. Each rule is
 * computed from its arguments alone, so the caller must ask again when the tray, the choice or the
 * session changes.
 */
#include "TrayPresence.h"

#include <QCoreApplication>

namespace {
class TrayPresenceTr {
    Q_DECLARE_TR_FUNCTIONS(TrayPresence)
};
} // namespace

QString noTrayNote(bool trayHost) {
    if (trayHost)
        return {};
    return TrayPresenceTr::tr(
        "This desktop has no tray, so Glowmere stays in the taskbar while it keeps your "
        "computer awake. To have Glowmere in a tray, add a tray (status notifier) area to "
        "your panel; on GNOME, install the AppIndicator extension.");
}

bool presenceSelectable(AppPresence choice, bool trayHost) {
    return trayHost || choice != AppPresence::MenuBarOnly;
}

bool trayTimeEditable(AppPresence presence, bool trayHost) {
    return trayHost && showsTrayItem(presence);
}

// Only the tray-only choice without a tray is replaced. The stored choice is not altered, so it
// applies again once trayHost is true.
AppPresence effectivePresence(AppPresence chosen, bool trayHost) {
    return !trayHost && chosen == AppPresence::MenuBarOnly ? AppPresence::Both : chosen;
}

// With Both chosen and no tray, the entry is kept during a session and no longer once it ends.
bool keepsTaskbarEntry(AppPresence chosen, bool trayHost, bool sessionRuns) {
    return chosen == AppPresence::DockOnly || (!trayHost && sessionRuns);
}

bool tellsKeepsRunning(AppPresence chosen, bool trayHost) {
    return !trayHost && showsTrayItem(chosen);
}

KeepsRunningNotice keepsRunningNotice() {
    return {TrayPresenceTr::tr("Glowmere keeps running"),
            TrayPresenceTr::tr("This desktop has no tray: Glowmere stays in the taskbar while it keeps your "
                               "computer awake. Click it there to open the window again.")};
}
