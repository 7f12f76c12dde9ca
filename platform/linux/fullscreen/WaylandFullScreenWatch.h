#pragma once

#include "Ports.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

class QSocketNotifier;
struct wl_display;
struct wl_registry;

// Follows the list of windows a compositor keeps for task bars, and reports the window that is
// activated and full screen: a wlroots compositor's (sway, Hyprland, labwc, wayfire)
// zwlr_foreign_toplevel_manager_v1, or KWin's org_kde_plasma_window_management. The compositor
// lists every window it shows, XWayland's among them. Nothing is polled.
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

    // Whether the compositor offers its window list: not on GNOME, nor on KDE to a program its
    // permission checks leave out, nor once it has gone.
    bool canTell() const override { return m_list.has_value(); }
    void follow(OnChange onChange) override { m_onChange = std::move(onChange); }
    std::optional<Window> fullScreenWindow() const override { return m_reported; }

signals:
    void canTellChanged();

private:
    friend struct WaylandToplevelListeners;
    friend struct PlasmaWindowListeners;
    friend struct WaylandRegistryListeners;

    struct Toplevel {
        struct State {
            QString appId, title;
            bool activated = false, fullScreen = false, minimized = false;
        };
        quint64 id;
        State pending; // as the compositor's events tell it, until it says they are complete
        State shown;
        bool described = false; // the compositor has told all it knows of the window once
    };

    // The window list bound on this connection, and how to let go of it and of its windows' objects.
    struct WindowList {
        void* manager;
        uint32_t name;
        void (*releaseManager)(void* manager);
        void (*releaseWindow)(void* window);
    };

    explicit WaylandFullScreenWatch(wl_display* display);

    void readEvents();
    void bindList(const WindowList& list);
    void releaseList();
    void dropList();
    void lose();

    void addWindow(void* window);
    Toplevel::State& pending(void* window) { return m_toplevels.at(window).pending; }
    void show(void* window);
    void removeWindow(void* window);
    void report();

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::optional<WindowList> m_list;
    std::map<void*, Toplevel> m_toplevels;
    quint64 m_lastId = 0;
    std::optional<Window> m_reported;
    OnChange m_onChange;
};
