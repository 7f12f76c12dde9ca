#include "PortalHotKeys.h"
#include "PortalPreferringHotKeys.h"
#include "TestData.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using KC = KeyCombination;
constexpr KeyCombination ctrlAltSuperT{KC::Control | KC::Alt | KC::Super, 't'};
constexpr KeyCombination ctrlAltW{KC::Control | KC::Alt, 'w'};

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

TEST(PortalTrigger, UsesTheShortcutsConventionsNames) {
    EXPECT_EQ(PortalHotKeys::trigger(ctrlAltSuperT), "CTRL+ALT+LOGO+t");
    EXPECT_EQ(PortalHotKeys::trigger(ctrlAltW), "CTRL+ALT+w");
}

// Whether the portal offers global shortcuts, once it has answered.
std::optional<bool> askOffered(QDBusConnection bus) {
    // Stays empty if no answer comes within ten seconds. An empty optional equals neither true nor
    // false, so a timeout fails both kinds of caller.
    QObject context;
    std::optional<bool> offered;
    PortalHotKeys::askOffered(bus, &context, [&](bool answer) { offered = answer; });
    (void)QTest::qWaitFor([&] { return offered.has_value(); }, 10000);
    return offered;
}

// A plain TEST without the fixture, so no mock is started and the bus has no owner for the
// portal's name.
TEST(PortalOffered, NotWithoutAPortal) {
    EXPECT_EQ(askOffered(QDBusConnection::sessionBus()), false);
}

// The key held where no portal serves, recording what it is asked.
struct RecordingKeys final : HotKeyRegistrar {
    // The registrar is handed over as a unique_ptr, so it writes its calls to a list the test
    // owns. That list must outlive it.
    QStringList* calls;
    explicit RecordingKeys(QStringList* calls)
        : calls(calls) {}
    // Refusing here lets a test tell who is answering: once canRegister turns true, the reply no
    // longer comes from this fallback.
    bool canRegister() const override { return false; }
    void setHandler(std::function<void()>) override { *calls << QStringLiteral("handler"); }
    bool registerKey(const KeyCombination& combination) override {
        *calls << QStringLiteral("register %1").arg(QChar::fromLatin1(combination.letter));
        return false;
    }
    void unregisterKey() override { *calls << QStringLiteral("unregister"); }
};

// A mocked portal on the private session bus the test runs in.
class PortalHotKeysTest : public testing::Test {
protected:
    // The members, keys among them, are constructed before this body runs, so keys exists before
    // the portal process does.
    PortalHotKeysTest() {
        m_portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_portal.setStandardOutputFile(QProcess::nullDevice());
        m_portal.start(QStringLiteral("/usr/bin/python3"),
                       {"-m", "dbusmock", "--template",
                        testData("mocks/global_shortcuts_portal.py")});
        // A started process is not yet a serving one. The calls below need the name to be owned,
        // so wait for that for up to ten seconds.
        const bool up = QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(portalService).value();
            },
            10000);
        EXPECT_TRUE(up) << "the mocked portal did not start";
        // Passes the unique bus name of this connection, which is also the one keys was built
        // with.
        test(QStringLiteral("Expect"), {bus.baseService()});
        keys.setHandler([this] { ++presses; });
    }
    // Waiting for the exit matters: a portal still holding the name would satisfy the next test's
    // startup check in place of its own.
    ~PortalHotKeysTest() override {
        m_portal.terminate();
        m_portal.waitForFinished();
    }

    QDBusMessage test(const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            portalService, portalPath, QStringLiteral("org.glowmere.test.Portal"), method);
        call.setArguments(arguments);
        return bus.call(call);
    }
    // A reply without arguments reads as an empty list, here and in sessions().
    QStringList bound() { return test(QStringLiteral("Bound")).arguments().value(0).toStringList(); }
    QStringList sessions() { return test(QStringLiteral("Sessions")).arguments().value(0).toStringList(); }

    // The portal reports a press of `shortcutId` in `session`.
    void activate(const QString& session, const QString& shortcutId) {
        // EmitSignal is dbusmock's own method: it takes the interface, signal name, signature and
        // arguments, and makes the mock send that signal.
        QDBusMessage signal = QDBusMessage::createMethodCall(portalService, portalPath,
                                                             QStringLiteral("org.freedesktop.DBus.Mock"),
                                                             QStringLiteral("EmitSignal"));
        // These must match osta{sv} one by one: object path, string, unsigned 64-bit number, map.
        // A plain 0 would be sent as a signed 32-bit number, hence the qulonglong.
        const QVariantList arguments{
            QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(session)))),
            QVariant::fromValue(QDBusVariant(shortcutId)), QVariant::fromValue(QDBusVariant(qulonglong(0))),
            QVariant::fromValue(QDBusVariant(QVariantMap()))};
        signal << QStringLiteral("org.freedesktop.portal.GlobalShortcuts") << QStringLiteral("Activated")
               << QStringLiteral("osta{sv}") << arguments;
        // The reply shows that the mock took the request, not that keys has handled the signal, so
        // callers still wait for the count.
        ASSERT_EQ(bus.call(signal).type(), QDBusMessage::ReplyMessage);
    }

    bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

    // Declared before keys, which is constructed from it.
    QDBusConnection bus = QDBusConnection::sessionBus();
    PortalHotKeys keys{bus};
    int presses = 0;

private:
    QProcess m_portal;
};

TEST_F(PortalHotKeysTest, IsOffered) {
    EXPECT_EQ(askOffered(bus), true);
}

// The key is registered before the event loop has run, so it goes to the fallback first. The
// recorded order shows the handover: handler, register, then unregister once the portal takes the
// key. The binding is polled for separately, and unregistering afterwards must close the portal's
// session.
TEST_F(PortalHotKeysTest, OnceThePortalAnswersItTakesOverTheWantedKeyFromTheFallback) {
    QStringList fallbackCalls;
    PortalPreferringHotKeys preferring(bus, std::make_unique<RecordingKeys>(&fallbackCalls));
    preferring.setHandler([this] { ++presses; });
    preferring.registerKey(ctrlAltSuperT);
    ASSERT_TRUE(eventually([&] { return preferring.usesPortal(); }));
    EXPECT_TRUE(preferring.canRegister());
    EXPECT_EQ(fallbackCalls, (QStringList{"handler", "register t", "unregister"}));
    EXPECT_TRUE(eventually([&] { return bound() == QStringList{"toggle=CTRL+ALT+LOGO+t"}; }))
        << bound().join(' ').toStdString();
    preferring.unregisterKey();
    EXPECT_TRUE(eventually([&] { return sessions().isEmpty(); }));
}

// The binding is polled for because registerKey returns before the test has seen it reach the
// portal.
TEST_F(PortalHotKeysTest, RegisteringBindsTheToggleWithTheCombinationAsItsPreferredTrigger) {
    EXPECT_TRUE(keys.registerKey(ctrlAltSuperT));
    EXPECT_TRUE(eventually([&] { return bound() == QStringList{"toggle=CTRL+ALT+LOGO+t"}; }))
        << bound().join(' ').toStdString();
    EXPECT_EQ(sessions().size(), 1);
}

// The activation that counts is sent last. Signals from one sender arrive in order, so once it has
// been counted the wrong shortcut and the foreign session have been delivered too, and a count of
// 1 shows they were ignored.
TEST_F(PortalHotKeysTest, OnlyTheTogglesActivationInItsSessionCallsBack) {
    keys.registerKey(ctrlAltSuperT);
    ASSERT_TRUE(eventually([&] { return !bound().isEmpty(); }));
    const QString session = sessions().value(0);

    activate(session, QStringLiteral("other"));
    activate(portalPath + QStringLiteral("/session/someone/else"), QStringLiteral("toggle"));
    activate(session, QStringLiteral("toggle"));
    EXPECT_TRUE(eventually([&] { return presses >= 1; }));
    EXPECT_EQ(presses, 1);
}

// Waits for the first session to close before registering again, so the single session found later
// must be the new one. Of the two activations at the end, the one naming the closed session comes
// first and must add nothing, leaving presses at 1.
TEST_F(PortalHotKeysTest, UnregisteringClosesTheSessionAndRegisteringAgainOpensANewOne) {
    keys.registerKey(ctrlAltSuperT);
    ASSERT_TRUE(eventually([&] { return !bound().isEmpty(); }));
    const QString first = sessions().value(0);

    keys.unregisterKey();
    EXPECT_TRUE(eventually([&] { return sessions().isEmpty(); }));
    keys.registerKey(ctrlAltW);
    EXPECT_TRUE(eventually([&] { return bound() == QStringList{"toggle=CTRL+ALT+w"}; }))
        << bound().join(' ').toStdString();
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_NE(sessions().value(0), first);

    activate(first, QStringLiteral("toggle"));
    activate(sessions().value(0), QStringLiteral("toggle"));
    EXPECT_TRUE(eventually([&] { return presses >= 1; }));
    EXPECT_EQ(presses, 1);
}

// A portal that takes every question and answers only when the test says so.
class SilentPortalTest : public testing::Test {
protected:
    SilentPortalTest() {
        m_portal.setProcessChannelMode(QProcess::ForwardedChannels);
        m_portal.start(QStringLiteral("/usr/bin/python3"), {testData("mocks/silent_portal.py")});
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(portalService).value(); },
            10000))
            << "the silent portal did not start";
    }
    ~SilentPortalTest() override {
        m_portal.terminate();
        m_portal.waitForFinished();
    }

    // Answers the questions the portal holds; how many there were.
    uint answer() {
        // A blocking call on the connection that also carried the question. The bus keeps one
        // sender's messages in order, so the portal has received the question before this request.
        const QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                                 QStringLiteral("org.glowmere.test.Portal"),
                                                                 QStringLiteral("Answer"));
        return QDBusConnection::sessionBus().call(call).arguments().value(0).toUInt();
    }

    // Kept in the fixture so that it outlives the registrar that a test creates and that writes to
    // it.
    QStringList fallbackCalls;

private:
    QProcess m_portal;
};

// Were the question waited for, the portal (which answers only after the construction returns) could
// never be heard, and the key would stay with the fallback.
TEST_F(SilentPortalTest, TheFallbackServesAtOnceAndThePortalTakesOverWhenItAnswers) {
    PortalPreferringHotKeys preferring(QDBusConnection::sessionBus(),
                                       std::make_unique<RecordingKeys>(&fallbackCalls));
    preferring.setHandler([] {});
    preferring.registerKey(ctrlAltSuperT);
    // Nothing has answered yet, so canRegister gives the fallback's false and the key is
    // registered there.
    EXPECT_FALSE(preferring.usesPortal());
    EXPECT_FALSE(preferring.canRegister());
    EXPECT_EQ(fallbackCalls, (QStringList{"handler", "register t"}));

    // Exactly one question was pending. Its answer is only acted on when the event loop runs,
    // which the wait below provides.
    EXPECT_EQ(answer(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return preferring.usesPortal(); }, 5000));
    EXPECT_EQ(fallbackCalls, (QStringList{"handler", "register t", "unregister"}));
}

} // namespace
