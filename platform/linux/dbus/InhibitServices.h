#pragma once

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One inhibitor a service granted: the unique bus name that granted it, and how to hand it back.
// giveBack never waits for the service. Dropping it uncalled forgets an inhibitor its service no
// longer knows (the service restarted); a logind lock ends with its descriptor either way.
struct Grant {
    QString owner;
    std::function<void()> giveBack;
};

// A service's answer to an inhibit call: a grant, or the D-Bus error that refused it. `absent`
// tells a refusal by the bus (no such service, no bus) from one by the service itself.
struct InhibitAnswer {
    std::optional<Grant> grant;
    QString error;
    bool absent = false;
};

// One inhibit call on its way. Its answer is handed to the callback on the main thread, whenever
// it comes: the call itself never times out, so that a late grant is never lost on our side while
// the service keeps it. After abandon(), a grant that still arrives is handed back at once. The
// object deletes itself once it has answered.
class PendingInhibit final : public QDBusPendingCallWatcher {
    Q_OBJECT

public:
    using Decode = std::function<InhibitAnswer(const QDBusMessage& reply)>;
    using OnAnswer = std::function<void(InhibitAnswer)>;

    PendingInhibit(const QDBusPendingCall& call, Decode decode, OnAnswer onAnswer, QObject* parent);

    // Nobody waits for this answer any longer; a grant in it goes straight back. The call then
    // belongs to the application object, so it outlives its caller.
    void abandon();

private:
    void answered();

    Decode m_decode;
    OnAnswer m_onAnswer;
};

// One desktop service that hands out inhibitors of one kind over D-Bus. The calls are built as
// plain messages rather than through generated proxies: a proxy asks the bus for the name's owner,
// waiting for the answer, whenever one is made. Main thread only.
class InhibitService {
public:
    InhibitService(const QDBusConnection& bus, const QString& name)
        : m_bus(bus)
        , m_name(name) {}
    virtual ~InhibitService() = default;

    const QDBusConnection& bus() const { return m_bus; }
    const QString& name() const { return m_name; }

    // Sends an inhibit call with the given reason and returns at once. The call, a child of
    // `parent` until abandoned, answers through `onAnswer` exactly once.
    virtual PendingInhibit* inhibit(const QString& reason, PendingInhibit::OnAnswer onAnswer,
                                    QObject* parent) = 0;

private:
    QDBusConnection m_bus;
    QString m_name;
};

// org.freedesktop.ScreenSaver: holds off screen blanking (and, on GNOME and KDE, idle suspend).
std::unique_ptr<InhibitService> screenSaverService(const QDBusConnection& sessionBus);
// org.mate.ScreenSaver: MATE's screen saver, which offers no org.freedesktop.ScreenSaver.
std::unique_ptr<InhibitService> mateScreenSaverService(const QDBusConnection& sessionBus);
// org.gnome.SessionManager, for the idle flag (the session counts as busy: no screen saver).
std::unique_ptr<InhibitService> sessionManagerIdleService(const QDBusConnection& sessionBus);
// org.gnome.SessionManager, for the suspend flag: holds off idle suspend, the screen may blank.
std::unique_ptr<InhibitService> sessionManagerSuspendService(const QDBusConnection& sessionBus);
// org.freedesktop.PowerManagement (KDE, XFCE): holds off idle suspend.
std::unique_ptr<InhibitService> powerManagementService(const QDBusConnection& sessionBus);
// logind's "idle" block lock. Never a "sleep" lock: that would refuse the user's own suspend.
std::unique_ptr<InhibitService> logindIdleService(const QDBusConnection& systemBus);
