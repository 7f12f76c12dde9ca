#pragma once

#include "Ports.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

class QSocketNotifier;
struct wl_display;
struct wl_registry;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

// Follows the list of toplevels that a wlroots compositor (sway, Hyprland, labwc, wayfire) keeps for
// task bars, zwlr_foreign_toplevel_manager_v1, and reports the toplevel that is activated and full
// screen. The compositor lists every window it shows, XWayland's among them. Nothing is polled.
//
// It opens a Wayland connection of its own, whichever platform Qt runs on, and reads its events from
// the Qt event loop. Main thread only.
class WaylandFullScreenWatch final : public QObject, public FullScreenWatch {
    Q_OBJECT

public:
    // Connects to the compositor at `display` (WAYLAND_DISPLAY's when empty) and reads its list once;
    // nothing when no compositor answers there.
    static std::unique_ptr<WaylandFullScreenWatch> connect(const QByteArray& display);
    ~WaylandFullScreenWatch() override;

    // Whether the compositor offers its toplevel list: not on GNOME or KDE, nor once it has gone.
    bool canTell() const override { return m_manager != nullptr; }
    void follow(OnChange onChange) override { m_onChange = std::move(onChange); }
    std::optional<Window> fullScreenWindow() const override { return m_reported; }

signals:
    void canTellChanged();

private:
    friend struct WaylandToplevelListeners;

    struct Toplevel {
        struct State {
            QString appId, title;
            bool activated = false, fullScreen = false, minimized = false;
        };
        quint64 id;
        State pending; // as the compositor's events tell it, until it says they are complete
        State shown;
    };

    explicit WaylandFullScreenWatch(wl_display* display);

    void readEvents();
    void bindManager(wl_registry* registry, uint32_t name, uint32_t version);
    void releaseManager();
    void dropManager();
    void lose();
    void report();

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    zwlr_foreign_toplevel_manager_v1* m_manager = nullptr;
    uint32_t m_managerName = 0;
    std::map<zwlr_foreign_toplevel_handle_v1*, Toplevel> m_toplevels;
    quint64 m_lastId = 0;
    std::optional<Window> m_reported;
    OnChange m_onChange;
};
