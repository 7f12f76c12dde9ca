/*
 * Chooses what an open-ended session waits for, follows it through the process and window ports,
 * and stores it in the settings. Candidates come out as a Target from nextTarget(), storedTarget()
 * or the full-screen callback, and none is current until watch() takes it. When the thing watched
 * ends, processEnded() or fullScreenChanged() first looks for a successor where one is allowed,
 * and only then drops the watch and calls the ended hook. A declined app is cleared lazily, by the
 * next search that finds it gone.
 */
#include "SessionWatcher.h"

#include "SettingsKeys.h"
#include "SettingsStore.h"

#include <QPointer>

namespace {

// These strings are stored and compared again after a restart, so changing one would misread
// entries already written.
QString rawValue(SessionWatch::Kind kind) {
    switch (kind) {
    case SessionWatch::Kind::App:
        return QStringLiteral("app");
    case SessionWatch::Kind::FullScreen:
        return QStringLiteral("fullScreen");
    case SessionWatch::Kind::Process:
        break;
    }
    return QStringLiteral("process");
}

QString endReason(SessionWatch::Kind kind) {
    switch (kind) {
    case SessionWatch::Kind::App:
        return QStringLiteral("app closed");
    case SessionWatch::Kind::FullScreen:
        return QStringLiteral("full screen ended");
    case SessionWatch::Kind::Process:
        break;
    }
    return QStringLiteral("process ended");
}

// The keys watch() writes; forgetStored() removes them together, so a key added there belongs here
// too.
const QStringList watchKeys{SettingsKeys::watchKind, SettingsKeys::watchPid, SettingsKeys::watchIdentity};

} // namespace

SessionWatcher::SessionWatcher(SettingsStore& settings, ProcessWatch& processes, FullScreenWatch& fullScreen,
                               ActivityRecord& record, Hooks hooks)
    : m_settings(settings)
    , m_processes(processes)
    , m_fullScreen(fullScreen)
    , m_record(record)
    , m_hooks(std::move(hooks)) {}

// Leaves the stored keys alone, unlike drop(), so a later start can take the watch up again.
SessionWatcher::~SessionWatcher() {
    if (m_followed)
        m_processes.drop(m_followed->handle);
    if (m_fullScreenStarts)
        m_fullScreen.follow({});
}

void SessionWatcher::setFullScreen(bool on) {
    m_fullScreenStarts = on;
    if (!on) {
        m_declinedWindow.reset();
        m_fullScreen.follow({});
        return;
    }
    // The port may keep the callback longer than this object lives; the QPointer turns a late call
    // into nothing.
    QPointer<SessionWatcher> self(this);
    m_fullScreen.follow([self](const std::optional<FullScreenWatch::Window>& window) {
        if (self)
            self->fullScreenChanged(window);
    });
}

ProcessWatch::FollowResult SessionWatcher::followProcess(qint64 pid) {
    return follow(pid, QString());
}

// followProcess() passes an empty identity and takes whichever process has the pid now; stored and
// listed processes pass theirs, so a reused id is refused.
ProcessWatch::FollowResult SessionWatcher::follow(qint64 pid, const QString& identity) {
    QPointer<SessionWatcher> self(this);
    return m_processes.follow(pid, identity, [self](ProcessWatch::Handle handle) {
        if (self)
            self->processEnded(handle);
    });
}

// A returned app is already being followed through the port, so this is more than a query.
std::optional<SessionWatcher::Target> SessionWatcher::nextTarget() {
    if (std::optional<Target> app = listedApp())
        return app;
    return m_fullScreenStarts ? fullScreenTarget(m_fullScreen.fullScreenWindow()) : std::nullopt;
}

// A process or app is recognised by its pid, a window by its kind alone, since watch() removes the
// pid for windows.
bool SessionWatcher::hasStoredWatch() const {
    return m_settings.value(SettingsKeys::watchPid).isValid() ||
           m_settings.textValue(SettingsKeys::watchKind) == rawValue(SessionWatch::Kind::FullScreen);
}

std::optional<SessionWatcher::Target> SessionWatcher::storedTarget() {
    if (!m_settings.value(SettingsKeys::watchPid).isValid()) {
        // A window is not followed across a restart: whichever window is full screen now is.
        return m_fullScreenStarts ? fullScreenTarget(m_fullScreen.fullScreenWindow()) : std::nullopt;
    }
    // A missing or unknown kind counts as Process.
    const SessionWatch::Kind kind =
        m_settings.textValue(SettingsKeys::watchKind) == rawValue(SessionWatch::Kind::App)
            ? SessionWatch::Kind::App
            : SessionWatch::Kind::Process;
    // Without its identity a stored id might by now name some other process.
    const QString identity = m_settings.textValue(SettingsKeys::watchIdentity).value_or(QString());
    if (identity.isEmpty())
        return std::nullopt;
    const ProcessWatch::FollowResult result = follow(m_settings.intValue(SettingsKeys::watchPid), identity);
    if (const auto* followed = std::get_if<ProcessWatch::Followed>(&result))
        return Target{*followed, kind};
    return std::nullopt;
}

void SessionWatcher::watch(const Target& target) {
    SessionWatch watch{target.kind, {}, 0, {}};
    QString event;
    if (const auto* followed = std::get_if<ProcessWatch::Followed>(&target.what)) {
        const ProcessWatch::Process& process = followed->process;
        m_followed = *followed;
        watch.name = process.name;
        watch.pid = process.pid;
        m_settings.setValue(SettingsKeys::watchPid, process.pid);
        m_settings.setValue(SettingsKeys::watchIdentity, process.identity);
        const QString what =
            target.kind == SessionWatch::Kind::App ? QStringLiteral("app ") + process.name : process.name;
        // Process "make" with pid 812 gives "watching make (process 812)"; as a listed app it
        // gives "watching app make (process 812)".
        event = QStringLiteral("watching %1 (process %2)").arg(what).arg(process.pid);
    } else {
        const auto& window = std::get<FullScreenWatch::Window>(target.what);
        m_watchedWindow = window.id;
        watch.name = window.className;
        watch.title = window.title;
        // Keys left from an earlier process would make storedTarget() look for that process
        // instead of a window.
        m_settings.remove(SettingsKeys::watchPid);
        m_settings.remove(SettingsKeys::watchIdentity);
        event = QStringLiteral("watching %1 full screen")
                    .arg(window.className.isEmpty() ? QStringLiteral("a window") : window.className);
    }
    setCurrent(watch);
    m_settings.setValue(SettingsKeys::watchKind, rawValue(target.kind));
    m_record.event(event);
}

void SessionWatcher::drop(bool ended) {
    // With nothing current the stored keys stay as well; clearing those then takes forgetStored().
    if (!m_current)
        return;
    if (m_followed && !ended) {
        m_processes.drop(m_followed->handle);
        // Only an app is declined, because listedApp() would otherwise offer it again while it
        // runs.
        if (m_current->kind == SessionWatch::Kind::App)
            m_declinedApp = m_followed->process;
    }
    if (m_watchedWindow && !ended)
        m_declinedWindow = m_watchedWindow;
    // Cleared before setCurrent() runs the changed hook, so code called from there finds nothing
    // followed.
    m_followed.reset();
    m_watchedWindow.reset();
    setCurrent(std::nullopt);
    forgetStored();
}

void SessionWatcher::forgetStored() {
    for (const QString& key : watchKeys)
        m_settings.remove(key);
}

void SessionWatcher::processEnded(ProcessWatch::Handle handle) {
    // Only the process watched now ends anything.
    if (!m_followed || m_followed->handle != handle)
        return;
    // Copied now because drop() clears m_current, and the reason is still needed after it.
    const SessionWatch::Kind kind = m_current->kind;
    if (kind == SessionWatch::Kind::App) {
        // Another listed app carries the session on.
        if (const std::optional<Target> next = listedApp()) {
            // The old handle needs no drop: its process has ended, so watch() just overwrites it.
            watch(*next);
            return;
        }
    }
    // Dropped before the hook runs, so the owner sees no current watch and can start another from
    // there.
    drop(true);
    m_hooks.ended(endReason(kind));
}

void SessionWatcher::fullScreenChanged(const std::optional<FullScreenWatch::Window>& window) {
    // Evaluated even while a process is watched, because this call also lifts an outdated refusal
    // of a window.
    const std::optional<Target> next = fullScreenTarget(window);
    if (watchingFullScreen()) {
        // Another full-screen window carries the session on.
        if (next) {
            // The same id reported again, perhaps with a new title, keeps the watch and the title
            // it began with. `window` is set here, since `next` is made from it.
            if (window->id != m_watchedWindow)
                watch(*next);
            return;
        }
        drop(true);
        m_hooks.ended(endReason(SessionWatch::Kind::FullScreen));
        return;
    }
    if (next)
        m_hooks.fullScreenAppeared(*next);
}

std::optional<SessionWatcher::Target> SessionWatcher::listedApp() {
    if (m_apps.isEmpty())
        return std::nullopt;
    const QList<ProcessWatch::Process> running = m_processes.running(m_apps);
    // The refusal ends once the app is absent from this list, because it quit or its name left
    // m_apps. Processes compare by pid, name and identity, so a restarted app counts as a new one.
    if (m_declinedApp && !running.contains(*m_declinedApp))
        m_declinedApp.reset();
    for (const ProcessWatch::Process& process : running) {
        // During processEnded() m_followed still holds the process that just ended; skipping it
        // keeps it from succeeding itself.
        if (process == m_declinedApp || (m_followed && process == m_followed->process))
            continue;
        // A process may end between the listing and this call; a refusal just moves on to the next
        // one.
        const ProcessWatch::FollowResult result = follow(process.pid, process.identity);
        if (const auto* followed = std::get_if<ProcessWatch::Followed>(&result))
            return Target{*followed, SessionWatch::Kind::App};
    }
    return std::nullopt;
}

std::optional<SessionWatcher::Target>
SessionWatcher::fullScreenTarget(const std::optional<FullScreenWatch::Window>& window) {
    // With window 7 declined, reports of 7 give nothing; a report of 9, or of no window, lifts the
    // refusal, and 7 counts again afterwards.
    if (m_declinedWindow && (!window || window->id != *m_declinedWindow))
        m_declinedWindow.reset();
    if (!m_fullScreenStarts || !window || window->id == m_declinedWindow)
        return std::nullopt;
    return Target{*window, SessionWatch::Kind::FullScreen};
}

void SessionWatcher::setCurrent(const std::optional<SessionWatch>& watch) {
    // Window ids are not part of SessionWatch, so moving between two windows of equal class and
    // title calls no hook.
    if (m_current == watch)
        return;
    m_current = watch;
    m_hooks.changed();
}
