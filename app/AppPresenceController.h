#pragma once

#include "InterfaceSettings.h"

#include <QObject>

class QWidget;
class SettingsStore;

// Applies where the program shows itself to its windows: with MenuBarOnly they stay out of the
// taskbar and the pager (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER on X11), otherwise they are
// listed there. The tray side follows the stored "presence" on its own (MenuBarItem). A window
// shown later gets the current choice before it is mapped; a change reaches the open windows at
// once. Wayland offers no such hint, so there every window stays listed. Main thread only.
class AppPresenceController : public QObject {
    Q_OBJECT

public:
    // The stored choice, Both when missing or unknown.
    static AppPresence current(const SettingsStore& settings);

    explicit AppPresenceController(QObject* parent = nullptr);
    ~AppPresenceController() override;

    void apply(AppPresence presence);
    AppPresence presence() const { return m_presence; }

    // Whether `window`'s X11 state lists it as skipping the taskbar and the pager; false off X11.
    static bool skipsTaskbar(const QWidget& window);
    // Keeps `window` out of the taskbar and the pager, or lists it there; nothing off X11 or
    // before the window has its native window.
    static void setSkipsTaskbar(QWidget& window, bool skip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppPresence m_presence = AppPresence::Both;
};
