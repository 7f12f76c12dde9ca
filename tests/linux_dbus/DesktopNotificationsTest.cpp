/*
 * Posts notifications through DesktopNotifications and reads back the Notify calls that a mock
 * daemon recorded on a sandboxed bus. The daemon must be started before the object under test
 * connects to the bus. Since post() hands back no result, delivery is checked by polling the
 * mock's call list for up to five seconds. The last test does without a daemon.
 */
#include "DesktopNotifications.h"
#include "DBusSandbox.h"

#include <QDBusArgument>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(DesktopNotificationsTest, EveryPostReachesTheServiceAsANewNotification) {
    DBusSandbox bus;
    ASSERT_TRUE(bus.start(Mock::NotificationDaemon));
    DesktopNotifications notifications(bus.session().connection());
    const QString title = QStringLiteral("Your computer can sleep again");
    const QString body =
        QStringLiteral("Your computer got too hot. Glowmere let it sleep and will pick up again once it cools.");

    notifications.post(title, body);
    notifications.post(title, body);

    // Declared outside the lambda so that the last poll's result stays available to the checks
    // below. The wait ends at two or more calls, and the exact count afterwards also catches a
    // surplus one already recorded.
    QList<QVariantList> posted;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            posted = bus.calls(Mock::NotificationDaemon, QStringLiteral("Notify"));
            return posted.size() >= 2;
        },
        5000));
    ASSERT_EQ(posted.size(), 2);
    for (const auto& arguments : posted) {
        // Stops the test here on a short list, because at() below needs a valid index.
        ASSERT_EQ(arguments.size(), 8);
        EXPECT_EQ(arguments.at(0).toString(), QStringLiteral("Glowmere"));
        EXPECT_EQ(arguments.at(1).toUInt(), 0u) << "a post must never replace an earlier one";
        EXPECT_EQ(arguments.at(3).toString(), title);
        EXPECT_EQ(arguments.at(4).toString(), body);
        EXPECT_TRUE(arguments.at(5).toStringList().isEmpty());
        EXPECT_EQ(arguments.at(2).toString(), QStringLiteral("org.glowmere.Glowmere"));
        // qdbus_cast unpacks the map whether it is still a QDBusArgument or already a QVariantMap.
        EXPECT_EQ(qdbus_cast<QVariantMap>(arguments.at(6)),
                  QVariantMap({{QStringLiteral("desktop-entry"), QStringLiteral("org.glowmere.Glowmere")}}));
        EXPECT_EQ(arguments.at(7).toInt(), -1);
    }
}

// post() asks for no answer, so a service that hangs costs nothing, and gets the post when it
// comes back.
TEST(DesktopNotificationsTest, AFrozenServiceGetsThePostOnceItThaws) {
    DBusSandbox bus;
    ASSERT_TRUE(bus.start(Mock::NotificationDaemon));
    bus.freeze(Mock::NotificationDaemon, true);
    DesktopNotifications notifications(bus.session().connection());

    notifications.post(QStringLiteral("Glowmere stopped"), QStringLiteral("Time limit reached."));

    bus.freeze(Mock::NotificationDaemon, false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bus.calls(Mock::NotificationDaemon, QStringLiteral("Notify")).size() == 1; }, 5000));
}

TEST(NoDBus, NotificationsAreDroppedQuietly) {
    // The default buses lead nowhere in these tests (DBusSandbox.cpp).
    DesktopNotifications notifications;

    // Nothing is asserted: the test passes when both calls return normally.
    notifications.requestPermission();
    notifications.post(QStringLiteral("Your computer can sleep again"), QString());
}

} // namespace
