#include "InhibitServices.h"

#include "gnomesessionproxy.h"
#include "logindproxy.h"
#include "powermanagementproxy.h"
#include "screensaverproxy.h"

namespace {

constexpr int callTimeoutMs = 1000;
const QString appName = QStringLiteral("Glowmere");

// Waits for the answer; false, with `error` set, when it is an error.
template <typename T> bool await(QDBusPendingReply<T>& reply, QString& error) {
    reply.waitForFinished();
    if (reply.isError())
        error = reply.error().name() + QStringLiteral(": ") + reply.error().message();
    return !reply.isError();
}

// A service whose inhibitors are cookies, handed back with a second call.
template <typename Proxy> class CookieService final : public InhibitService {
public:
    using Inhibit = QDBusPendingReply<uint> (*)(Proxy&, const QString& reason);
    using Uninhibit = void (*)(Proxy&, uint cookie);

    CookieService(const QDBusConnection& bus, const QString& name, const QString& path, Inhibit inhibit,
                  Uninhibit uninhibit)
        : InhibitService(bus, name)
        , m_proxy(name, path, bus)
        , m_inhibit(inhibit)
        , m_uninhibit(uninhibit) {
        m_proxy.setTimeout(callTimeoutMs);
    }

    std::optional<Grant> inhibit(const QString& reason, QString& error) override {
        auto reply = m_inhibit(m_proxy, reason);
        if (!await(reply, error))
            return std::nullopt;
        return Grant{reply.reply().service(),
                     [this, cookie = reply.value()] { m_uninhibit(m_proxy, cookie); }};
    }

private:
    Proxy m_proxy;
    Inhibit m_inhibit;
    Uninhibit m_uninhibit;
};

class LogindIdleService final : public InhibitService {
public:
    explicit LogindIdleService(const QDBusConnection& bus)
        : InhibitService(bus, QStringLiteral("org.freedesktop.login1"))
        , m_proxy(name(), QStringLiteral("/org/freedesktop/login1"), bus) {
        m_proxy.setTimeout(callTimeoutMs);
    }

    std::optional<Grant> inhibit(const QString& reason, QString& error) override {
        auto reply = m_proxy.Inhibit(QStringLiteral("idle"), appName, reason, QStringLiteral("block"));
        if (!await(reply, error))
            return std::nullopt;
        if (!reply.value().isValid()) {
            error = QStringLiteral("logind handed out no descriptor");
            return std::nullopt;
        }
        // The lock lasts as long as this copy of the descriptor.
        return Grant{reply.reply().service(), [lock = reply.value()] {}};
    }

private:
    LogindProxy m_proxy;
};

} // namespace

std::unique_ptr<InhibitService> screenSaverService(const QDBusConnection& sessionBus) {
    return std::make_unique<CookieService<ScreenSaverProxy>>(
        sessionBus, QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("/org/freedesktop/ScreenSaver"),
        [](ScreenSaverProxy& proxy, const QString& reason) { return proxy.Inhibit(appName, reason); },
        [](ScreenSaverProxy& proxy, uint cookie) { proxy.UnInhibit(cookie); });
}

std::unique_ptr<InhibitService> gnomeSessionService(const QDBusConnection& sessionBus) {
    constexpr uint noToplevel = 0;
    constexpr uint inhibitSuspend = 4;
    return std::make_unique<CookieService<GnomeSessionProxy>>(
        sessionBus, QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
        [](GnomeSessionProxy& proxy, const QString& reason) {
            return proxy.Inhibit(appName, noToplevel, reason, inhibitSuspend);
        },
        [](GnomeSessionProxy& proxy, uint cookie) { proxy.Uninhibit(cookie); });
}

std::unique_ptr<InhibitService> powerManagementService(const QDBusConnection& sessionBus) {
    return std::make_unique<CookieService<PowerManagementProxy>>(
        sessionBus, QStringLiteral("org.freedesktop.PowerManagement"),
        QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
        [](PowerManagementProxy& proxy, const QString& reason) { return proxy.Inhibit(appName, reason); },
        [](PowerManagementProxy& proxy, uint cookie) { proxy.UnInhibit(cookie); });
}

std::unique_ptr<InhibitService> logindIdleService(const QDBusConnection& systemBus) {
    return std::make_unique<LogindIdleService>(systemBus);
}
