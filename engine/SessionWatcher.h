#pragma once

#include "Ports.h"
#include "SessionWatch.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class SettingsStore;

// What a session without end waits for, and what could start one: a process asked for by pid, a
// running app from the user's list, the active window while it is full screen. It follows the one
// watched and stores it for a restart, finds the next one to watch, and remembers an app or window
// whose session the user ended, so that it starts no other while it runs on. It tells its owner
// when what it watches ends and when a window comes full screen; what that does to the session is
// the owner's rule. Main thread only.
class SessionWatcher : public QObject {
    Q_OBJECT

public:
    // A process being followed, or a full-screen window, and the kind of watch it makes.
    struct Target {
        std::variant<ProcessWatch::Followed, FullScreenWatch::Window> what;
        SessionWatch::Kind kind;
    };
    struct Hooks {
        std::function<void()> changed; // current() changed
        // What is watched ended with nothing to carry the session on; `reason` as logged:
        // "process ended", "app closed", "full screen ended".
        std::function<void(const QString& reason)> ended;
        // A window came full screen while no full-screen window is watched.
        std::function<void(const Target& window)> fullScreenAppeared;
    };

    SessionWatcher(SettingsStore& settings, ProcessWatch& processes, FullScreenWatch& fullScreen,
                   ActivityRecord& record, Hooks hooks);
    ~SessionWatcher() override;

    const std::optional<SessionWatch>& current() const { return m_current; }
    bool watchingFullScreen() const { return m_current && m_current->kind == SessionWatch::Kind::FullScreen; }

    // What may start a session: command names of apps, and whether a full-screen window does (the
    // desktop's window is followed only while it does).
    void setApps(const QStringList& names) { m_apps = names; }
    void setFullScreen(bool on);

    // Follows process `pid` of this user, or gives the reason it cannot.
    ProcessWatch::FollowResult followProcess(qint64 pid);
    // A listed app to follow, else the full-screen window; nothing when neither is there or the
    // user ended its session.
    std::optional<Target> nextTarget();
    // Whether the stored session waited for something, and what it waits for now: the same
    // process still running, or (for a full-screen session) whichever window is full screen now.
    bool hasStoredWatch() const;
    std::optional<Target> storedTarget();

    // Watches `target`, logs it and stores it.
    void watch(const Target& target);
    // Stops watching; unless what was watched `ended`, the user ended it, so it is declined.
    void drop(bool ended = false);
    // Forgets what a stored session waited for.
    void forgetStored();

private:
    ProcessWatch::FollowResult follow(qint64 pid, const QString& identity);
    void processEnded(ProcessWatch::Handle handle);
    void fullScreenChanged(const std::optional<FullScreenWatch::Window>& window);
    std::optional<Target> listedApp();
    std::optional<Target> fullScreenTarget(const std::optional<FullScreenWatch::Window>& window);
    void setCurrent(const std::optional<SessionWatch>& watch);

    SettingsStore& m_settings;
    ProcessWatch& m_processes;
    FullScreenWatch& m_fullScreen;
    ActivityRecord& m_record;
    Hooks m_hooks;

    QStringList m_apps;
    bool m_fullScreenStarts = false;

    std::optional<SessionWatch> m_current;
    std::optional<ProcessWatch::Followed> m_followed;
    std::optional<quint64> m_watchedWindow;
    // A listed app whose session ended by other means than its closing (the user stopped it, the
    // battery floor): it starts no other session while it runs on.
    std::optional<ProcessWatch::Process> m_declinedApp;
    // Likewise a full-screen window, until it leaves full screen or another window is active.
    std::optional<quint64> m_declinedWindow;
};
