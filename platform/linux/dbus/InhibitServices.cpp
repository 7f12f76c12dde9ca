/*
 * Asks desktop services over D-Bus to hold off idling or suspending, behind one common interface.
 * inhibit() sends the call without waiting and returns a PendingInhibit, whose decoder turns the
 * reply into either a grant, with a function that hands it back, or a refusal. Most services grant
 * a cookie that a second call returns, while logind grants a file descriptor that is closed. The
 * factory functions at the end bind these two forms to bus names, paths and flags.
 */
#include "InhibitServices.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusUnixFileDescriptor>

#include <limits>

namespace {

const QString appName = QStringLiteral("Glowmere");

// libdbus reads this time-out as "none": the call waits for its answer, or for the service to
// leave the bus, which makes the bus answer with an error. Callers set their own deadlines.
constexpr int untilAnswered = std::numeric_limits<int>::max();

// Turns an error reply into an answer without a grant. `absent` is set for the three errors that
// mean nobody owns the name or the bus connection is gone; every other error leaves it false.
InhibitAnswer refusal(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    const bool absent = name == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
                        name == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner") ||
                        name == QStringLiteral("org.freedesktop.DBus.Error.Disconnected");
    return InhibitAnswer{std::nullopt, name + QStringLiteral(": ") + reply.errorMessage(), absent};
}

// A service whose inhibitors are cookies, handed back with a second call of the same interface.
class CookieService final : public InhibitService {
public:
    using Arguments = std::function<QVariantList(const QString& reason)>;

    // `arguments` builds the argument list of Inhibit, which differs between services. `uninhibit`
    // is passed in because its spelling differs too: "Uninhibit" for the session manager,
    // "UnInhibit" for the others.
    CookieService(const QDBusConnection& bus, const QString& name, const QString& path,
                  const QString& interface, Arguments arguments, const QString& uninhibit)
        : InhibitService(bus, name)
        , m_path(path)
        , m_interface(interface)
        , m_arguments(std::move(arguments))
        , m_uninhibit(uninhibit) {}

    PendingInhibit* inhibit(const QString& reason, PendingInhibit::OnAnswer onAnswer,
                            QObject* parent) override {
        auto call = QDBusMessage::createMethodCall(name(), m_path, m_interface, QStringLiteral("Inhibit"));
        call.setArguments(m_arguments(reason));
        // The decoder outlives this object when the call is abandoned, so it keeps copies.
        auto decode = [bus = bus(), path = m_path, interface = m_interface,
                       uninhibit = m_uninhibit](const QDBusMessage& reply) {
            // Errors are sorted out before the signature is checked; otherwise they would be
            // reported as a missing cookie and lose their own name and message.
            if (reply.type() == QDBusMessage::ErrorMessage)
                return refusal(reply);
            // "u" is exactly one unsigned 32-bit number, so past this check constFirst() has an
            // element to read.
            if (reply.signature() != QStringLiteral("u"))
                return InhibitAnswer{std::nullopt, QStringLiteral("no cookie in the answer"), false};
            const uint cookie = reply.arguments().constFirst().toUInt();
            // Handed back to the instance that granted it: a successor under the same name may
            // have given the same number to someone else.
            const QString owner = reply.service();
            auto giveBack = [bus, owner, path, interface, uninhibit, cookie] {
                auto call = QDBusMessage::createMethodCall(owner, path, interface, uninhibit);
                call.setArguments({cookie});
                // Sent without waiting for a reply, so handing back never blocks, and a failure
                // goes unreported.
                QDBusConnection(bus).send(call);
            };
            return InhibitAnswer{Grant{owner, giveBack}, {}, false};
        };
        return new PendingInhibit(bus().asyncCall(call, untilAnswered), decode, std::move(onAnswer), parent);
    }

private:
    QString m_path;
    QString m_interface;
    Arguments m_arguments;
    QString m_uninhibit;
};

// logind's inhibitor is a descriptor instead of a cookie. Closing it ends the lock, so no second
// call is needed, and the lock also ends with the process.
class LogindIdleService final : public InhibitService {
public:
    explicit LogindIdleService(const QDBusConnection& bus)
        : InhibitService(bus, QStringLiteral("org.freedesktop.login1")) {}

    PendingInhibit* inhibit(const QString& reason, PendingInhibit::OnAnswer onAnswer,
                            QObject* parent) override {
        auto call = QDBusMessage::createMethodCall(name(), QStringLiteral("/org/freedesktop/login1"),
                                                   QStringLiteral("org.freedesktop.login1.Manager"),
                                                   QStringLiteral("Inhibit"));
        // In logind's order: what to inhibit, who asks, why, and the mode. "block" holds idling
        // off for as long as the lock exists.
        call.setArguments({QStringLiteral("idle"), appName, reason, QStringLiteral("block")});
        auto decode = [](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ErrorMessage)
                return refusal(reply);
            // Shared, so that every copy of the hand-back function refers to the same descriptor
            // object and clearing it through one clears it for all. An empty reply makes value(0)
            // an invalid variant, which becomes an invalid descriptor and is refused below.
            auto lock = std::make_shared<QDBusUnixFileDescriptor>(
                qdbus_cast<QDBusUnixFileDescriptor>(reply.arguments().value(0)));
            if (!lock->isValid())
                return InhibitAnswer{std::nullopt, QStringLiteral("logind handed out no descriptor"), false};
            // The lock lasts as long as our copy of the descriptor.
            return InhibitAnswer{
                Grant{reply.service(), [lock] { *lock = QDBusUnixFileDescriptor(); }}, {}, false};
        };
        return new PendingInhibit(bus().asyncCall(call, untilAnswered), decode, std::move(onAnswer), parent);
    }
};

std::unique_ptr<InhibitService> sessionManagerService(const QDBusConnection& sessionBus, uint flags) {
    // Declared uint, like `flags`, because D-Bus matches arguments by type: a plain int would go
    // out as "i" where the method takes "u".
    constexpr uint noToplevel = 0;
    return std::make_unique<CookieService>(
        sessionBus, QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
        QStringLiteral("org.gnome.SessionManager"),
        [flags](const QString& reason) {
            return QVariantList{appName, noToplevel, reason, flags};
        },
        QStringLiteral("Uninhibit"));
}

// Inhibit(s application, s reason) -> u, UnInhibit(u): the screen savers and PowerManagement.
std::unique_ptr<InhibitService> appReasonService(const QDBusConnection& sessionBus, const QString& name,
                                                 const QString& path, const QString& interface) {
    return std::make_unique<CookieService>(
        sessionBus, name, path, interface,
        [](const QString& reason) {
            return QVariantList{appName, reason};
        },
        QStringLiteral("UnInhibit"));
}

} // namespace

// The parent owns the pending call. Deleting it before the answer means the callback never runs
// and a later grant is not handed back; abandon() is the way to drop a call that may still be
// granted.
PendingInhibit::PendingInhibit(const QDBusPendingCall& call, Decode decode, OnAnswer onAnswer,
                               QObject* parent)
    : QDBusPendingCallWatcher(call, parent)
    , m_decode(std::move(decode))
    , m_onAnswer(std::move(onAnswer)) {
    // An answer that is already there (no bus, say) is still delivered from the event loop.
    connect(this, &QDBusPendingCallWatcher::finished, this, &PendingInhibit::answered);
}

// For a caller that no longer wants the answer. The request is already sent and may yet be
// granted, so the callback is replaced by one that hands a grant straight back; a refusal needs
// nothing.
void PendingInhibit::abandon() {
    m_onAnswer = [](InhibitAnswer answer) {
        if (answer.grant)
            answer.grant->giveBack();
    };
    // Moved to the application object, so that the end of the former parent does not delete the
    // call before its answer comes.
    setParent(QCoreApplication::instance());
}

void PendingInhibit::answered() {
    // Taken out first: the callback may abandon or delete other calls, never this one twice.
    const auto onAnswer = std::exchange(m_onAnswer, nullptr);
    // The callback runs from the local copy, so an abandon() from inside it replaces only the
    // member and not the function being run.
    if (onAnswer)
        onAnswer(m_decode(reply()));
    // Deferred, because this runs inside a signal that the object itself is emitting.
    deleteLater();
}

std::unique_ptr<InhibitService> screenSaverService(const QDBusConnection& sessionBus) {
    // The bus name serves as the interface name as well, as it does for MATE's below.
    const QString name = QStringLiteral("org.freedesktop.ScreenSaver");
    return appReasonService(sessionBus, name, QStringLiteral("/org/freedesktop/ScreenSaver"), name);
}

std::unique_ptr<InhibitService> mateScreenSaverService(const QDBusConnection& sessionBus) {
    const QString name = QStringLiteral("org.mate.ScreenSaver");
    return appReasonService(sessionBus, name, QStringLiteral("/org/mate/ScreenSaver"), name);
}

std::unique_ptr<InhibitService> sessionManagerIdleService(const QDBusConnection& sessionBus) {
    // A bit of the session manager's flags argument; the suspend service below passes 4 instead,
    // through the same kind of call.
    constexpr uint inhibitIdle = 8;
    return sessionManagerService(sessionBus, inhibitIdle);
}

std::unique_ptr<InhibitService> sessionManagerSuspendService(const QDBusConnection& sessionBus) {
    constexpr uint inhibitSuspend = 4;
    return sessionManagerService(sessionBus, inhibitSuspend);
}

std::unique_ptr<InhibitService> powerManagementService(const QDBusConnection& sessionBus) {
    // Unlike the screen savers, the path and the interface here end in an extra "Inhibit" that the
    // bus name does not have.
    return appReasonService(sessionBus, QStringLiteral("org.freedesktop.PowerManagement"),
                            QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                            QStringLiteral("org.freedesktop.PowerManagement.Inhibit"));
}

// DesktopInhibitors puts a separate instance in each of its two lists, so the display and the
// system inhibitor each take their own idle lock.
std::unique_ptr<InhibitService> logindIdleService(const QDBusConnection& systemBus) {
    return std::make_unique<LogindIdleService>(systemBus);
}
