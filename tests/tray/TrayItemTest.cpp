/*
 * Runs the tray item against a real bus and checks what a host would see. The fixture's controller
 * and settings change the state, MenuBarItem turns it into icon, label and tooltip on the
 * TrayItem, and the tests read these back through TrayBus. Tests that read properties first wait
 * until the watcher lists the item, because only then is its service known to be reachable.
 * Signals and calls cross the bus asynchronously, so their effects are awaited before they are
 * counted. The last tests check the token, pixmap and timer calculations without a bus.
 */
#include "TrayItem.h"
#include "MenuBarItem.h"
#include "PanelWindow.h"
#include "ShellFixture.h"
#include "StatusNotifierTypes.h"
#include "TrayBus.h"

#include <QDBusArgument>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int timeoutMs = 10000;

// Hears the item's XAyatanaNewLabel signals as a host does.
class LabelListener : public QObject {
    Q_OBJECT

public:
    // The slot must take both strings of the signal for the connection to match, though only the
    // first is kept.
    LabelListener(QDBusConnection bus, const QString& service) {
        bus.connect(service, QStringLiteral("/StatusNotifierItem"),
                    QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("XAyatanaNewLabel"), this,
                    SLOT(onLabel(QString, QString)));
    }
    // In order of arrival, repeats included, so a test can compare the whole sequence.
    QStringList labels;

public slots:
    void onLabel(const QString& label, const QString&) { labels << label; }
};

// `bus` must stay declared before `tray`: the item is built on its connection, and members are
// destroyed in reverse, so the item goes while the bus still exists.
struct TrayFixture : ShellFixture {
    QString entry() const {
        return tray.statusNotifierItem().serviceName() + QStringLiteral("/StatusNotifierItem");
    }
    // Asked for anew at each call, since the name is empty while no item is shown.
    QString service() const { return tray.statusNotifierItem().serviceName(); }
    QString label() { return bus.itemProperty(service(), "XAyatanaLabel").toString(); }

    TrayBus bus;
    TrayItem tray{bus.connection()};
};

// Structured values arrive still marshalled as a QDBusArgument, so toString() and the like do not
// work on them; qdbus_cast unpacks them.
SniPixmaps pixmapsOf(const QVariant& value) {
    return qdbus_cast<SniPixmaps>(value.value<QDBusArgument>());
}

} // namespace

TEST(TrayItem, RegistersWithItsProperties) {
    TrayFixture f;
    ASSERT_TRUE(f.bus.startWatcher());
    MenuBarItem item(f.controller, f.settings, f.tray);
    ASSERT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
    EXPECT_TRUE(f.service().startsWith("org.kde.StatusNotifierItem-"));
    // The watcher may list the item a moment before its answer reaches us.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.tray.host() == TrayItem::Host::StatusNotifier; }));

    EXPECT_EQ(f.bus.itemProperty(f.service(), "Id").toString(), "glowmere");
    EXPECT_EQ(f.bus.itemProperty(f.service(), "Title").toString(), "Glowmere");
    EXPECT_EQ(f.bus.itemProperty(f.service(), "Category").toString(), "ApplicationStatus");
    EXPECT_EQ(f.bus.itemProperty(f.service(), "Status").toString(), "Active");
    const QVariant itemIsMenu = f.bus.itemProperty(f.service(), "ItemIsMenu");
    // An invalid QVariant also converts to false, so without this check a missing property would
    // pass the next line.
    ASSERT_TRUE(itemIsMenu.isValid());
    EXPECT_FALSE(itemIsMenu.toBool());
    EXPECT_EQ(f.bus.itemProperty(f.service(), "XAyatanaLabelGuide").toString(), "00:00");
    EXPECT_EQ(f.label(), "");

    const SniPixmaps icon = pixmapsOf(f.bus.itemProperty(f.service(), "IconPixmap"));
    // Asserted, not just expected, because first() and last() below need a list that is not empty.
    ASSERT_EQ(icon.size(), 6);
    for (const SniPixmap& pixmap : icon) {
        // Four bytes for each pixel without row padding: 16 by 16 pixels would take 1024 bytes.
        EXPECT_EQ(pixmap.argb.size(), pixmap.width * pixmap.height * 4);
        EXPECT_FALSE(pixmap.toImage().isNull());
    }
    EXPECT_EQ(icon.first().width, 16);
    EXPECT_EQ(icon.last().width, 64);

    const SniToolTip toolTip =
        qdbus_cast<SniToolTip>(f.bus.itemProperty(f.service(), "ToolTip").value<QDBusArgument>());
    EXPECT_EQ(toolTip.title, "Glowmere");
    EXPECT_EQ(toolTip.text, "Off");
}

TEST(TrayItem, LabelFollowsARunningSession) {
    TrayFixture f;
    ASSERT_TRUE(f.bus.startWatcher());
    MenuBarItem item(f.controller, f.settings, f.tray);
    ASSERT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
    // Connected before the first change, so that the listener can hear all five labels compared at
    // the end.
    LabelListener listener(f.bus.probe(), f.service());
    const SniPixmaps idleIcon = pixmapsOf(f.bus.itemProperty(f.service(), "IconPixmap"));

    f.controller.start(2);
    EXPECT_EQ(f.label(), "2:00");
    EXPECT_TRUE(item.minuteTimerRuns());
    EXPECT_NE(pixmapsOf(f.bus.itemProperty(f.service(), "IconPixmap")).first().argb, idleIcon.first().argb)
        << "the symbol follows the level";
    const SniToolTip toolTip =
        qdbus_cast<SniToolTip>(f.bus.itemProperty(f.service(), "ToolTip").value<QDBusArgument>());
    EXPECT_TRUE(toolTip.text.startsWith("Awake")) << toolTip.text.toStdString();
    EXPECT_TRUE(toolTip.text.contains("2h left")) << toolTip.text.toStdString();

    // This leaves 7200 - 61 = 7139 s, or 118.98 minutes. The label shows 119 minutes as 1:59, so a
    // minute already begun is not rounded down.
    f.clock.advance(61);
    item.refresh(); // what the minute timer does
    EXPECT_EQ(f.label(), "1:59");

    // Hiding the time empties the label but leaves the session running, so the same 1:59 returns
    // when it is shown again.
    f.settings.setValue("menuBarTime", false);
    EXPECT_EQ(f.label(), "");
    f.settings.setValue("menuBarTime", true);
    EXPECT_EQ(f.label(), "1:59");

    f.controller.stop("stopped");
    EXPECT_EQ(f.label(), "");
    EXPECT_FALSE(item.minuteTimerRuns());
    // The property reads above do not prove that the signals have arrived. The five are start,
    // passing minute, time hidden, time shown and stop; comparing the full list also catches a
    // repeated label received by then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.labels.size() >= 5; }, timeoutMs));
    EXPECT_EQ(listener.labels, (QStringList{"2:00", "1:59", "", "1:59", ""}));
}

TEST(TrayItem, AProgramsNameReachesTheHostAsTextNotMarkup) {
    TrayFixture f;
    ASSERT_TRUE(f.bus.startWatcher());
    MenuBarItem item(f.controller, f.settings, f.tray);
    ASSERT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
    // Hosts may render tooltip text as markup, so a name holding tags has to arrive escaped, with
    // < as &lt; and > as &gt;.
    f.processes.launch(4242, QStringLiteral("<b>make</b>"));
    ASSERT_EQ(f.controller.keepAwakeWhile(4242), std::nullopt);

    const SniToolTip toolTip =
        qdbus_cast<SniToolTip>(f.bus.itemProperty(f.service(), "ToolTip").value<QDBusArgument>());
    EXPECT_TRUE(toolTip.text.endsWith("While &lt;b&gt;make&lt;/b&gt; runs")) << toolTip.text.toStdString();
}

TEST(TrayItem, ActivateOpensThePanelAtThePointAndScrollDoesNothing) {
    TrayFixture f;
    ASSERT_TRUE(f.bus.startWatcher());
    MenuBarItem item(f.controller, f.settings, f.tray);
    ASSERT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
    PanelWindow panel([](QWidget* parent) {
        auto* content = new QLabel(QStringLiteral("panel content"), parent);
        // A fixed size keeps the panel's geometry independent of fonts and of the label's text.
        content->setFixedSize(300, 200);
        return content;
    });
    QObject::connect(&f.tray, &TrayItem::activated, &panel, &PanelWindow::toggle);
    QObject::connect(&f.tray, &TrayItem::contextMenuRequested, &panel, &PanelWindow::openAt);
    QSignalSpy activations(&f.tray, &TrayItem::activated);

    // Messages from one connection to one receiver keep their order. Once the Activate has opened
    // the panel, the Scroll before it has been delivered too, so a count of one shows that it
    // activated nothing.
    f.bus.callItem(f.service(), "Scroll", {3, QStringLiteral("vertical")});
    f.bus.callItem(f.service(), "Activate", {400, 10});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }, timeoutMs));
    EXPECT_EQ(activations.size(), 1) << "Scroll does nothing";
    EXPECT_EQ(activations.first().first().toPoint(), QPoint(400, 10));
    // The click was at y = 10, so this point lies ten pixels below it.
    EXPECT_TRUE(panel.geometry().contains(QPoint(400, 20))) << "dropped below the point";

    // Right away: the second Activate of a host that sends a double click as two.
    QDBusPendingCall echo = f.bus.callItem(f.service(), "Activate", {400, 10});
    // The panel is visible before and after this call, so there is no change to wait for; the
    // reply shows that the call was handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return echo.isFinished(); }, timeoutMs));
    EXPECT_TRUE(panel.isVisible()) << "the click that opened it does not close it";
    f.bus.callItem(f.service(), "Activate", {400, 10});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.isVisible(); }, timeoutMs)) << "a second click closes it";

    // The reply is checked for an error as well, which would mean that the item does not offer the
    // method.
    QDBusPendingCall contextMenu = f.bus.callItem(f.service(), "ContextMenu", {400, 10});
    ASSERT_TRUE(QTest::qWaitFor([&] { return contextMenu.isFinished(); }, timeoutMs));
    EXPECT_FALSE(contextMenu.isError()) << contextMenu.error().message().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }, timeoutMs));
}

// GNOME Shell's AppIndicator extension hands over a startup id before each Activate and, on an
// item's first activation, sends one double click as two Activates, the second as late as the shell
// is busy.
TEST(TrayItem, TwoActivatesForClicksWithinADoubleClickAreOneGesture) {
    TrayFixture f;
    ASSERT_TRUE(f.bus.startWatcher());
    MenuBarItem item(f.controller, f.settings, f.tray);
    ASSERT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
    QSignalSpy activations(&f.tray, &TrayItem::activated);
    // The digits after _TIME are the click's time in milliseconds, the part by which the item
    // tells gestures apart.
    const auto token = [](int time) {
        return QStringLiteral("gnome-shell-812-host-glowmere-3_TIME%1").arg(time);
    };
    // Waiting for the last of the four calls is enough, because the item receives them in the
    // order sent.
    const auto click = [&](int pressTime, int releaseTime) {
        // Both tokens come before either Activate, as the shell sends them.
        f.bus.callItem(f.service(), "ProvideXdgActivationToken", {token(pressTime)});
        f.bus.callItem(f.service(), "ProvideXdgActivationToken", {token(releaseTime)});
        f.bus.callItem(f.service(), "Activate", {400, 10});
        QDBusPendingCall last = f.bus.callItem(f.service(), "Activate", {400, 10});
        return QTest::qWaitFor([&] { return last.isFinished(); }, timeoutMs);
    };

    // The tokens are 12 ms apart, so the second Activate belongs to the first one's gesture.
    ASSERT_TRUE(click(100000, 100012));
    EXPECT_EQ(activations.size(), 1) << "press and release of one double click";
    // 102000 comes 1988 ms after the last token, too late for the same double click, while its own
    // pair is 9 ms apart.
    ASSERT_TRUE(click(102000, 102009));
    EXPECT_EQ(activations.size(), 2) << "a later double click is a gesture of its own";

    // Without tokens, every Activate is passed on; the panel tells clicks apart by when they come.
    f.bus.callItem(f.service(), "Activate", {400, 10});
    // The earlier tokens are used up and must not swallow these calls: two activations from before
    // plus these two make four.
    QDBusPendingCall last = f.bus.callItem(f.service(), "Activate", {400, 10});
    ASSERT_TRUE(QTest::qWaitFor([&] { return last.isFinished(); }, timeoutMs));
    EXPECT_EQ(activations.size(), 4);
}

TEST(StatusNotifierItem, ReadsTheClickTimeFromAStartupId) {
    const struct {
        QString token;
        std::optional<quint32> time;
    } cases[] = {
        {QStringLiteral("gnome-shell-812-host-glowmere-3_TIME4023801"), 4023801u},
        {QStringLiteral("a_TIME_b_TIME4294967295"), 4294967295u},
        {QStringLiteral("gnome-shell-812-host-glowmere-3"), std::nullopt},
        {QStringLiteral("wayland-token-9f2c"), std::nullopt},
        {QStringLiteral("x_TIME"), std::nullopt},
        {QStringLiteral("x_TIME12ab"), std::nullopt},
        {QStringLiteral("x_TIME4294967296"), std::nullopt},
    };
    // The number after the last _TIME counts, or the second case would try to read
    // "_b_TIME4294967295". It must be all digits and fit 32 bits: 4294967295 is the largest value,
    // and one more gives nullopt instead of wrapping to 0.
    for (const auto& c : cases)
        EXPECT_EQ(StatusNotifierItem::clickTime(c.token), c.time) << c.token.toStdString();
}

TEST(TrayItem, DockOnlyRemovesTheItemAndOtherPresencesBringItBack) {
    TrayFixture f;
    ASSERT_TRUE(f.bus.startWatcher());
    MenuBarItem item(f.controller, f.settings, f.tray);
    ASSERT_TRUE(f.bus.eventuallyRegistered({f.entry()}));

    // The item's own state changes at once, while the watcher's list is awaited because it learns
    // of the removal over the bus.
    f.settings.setValue("presence", QString("dockOnly"));
    EXPECT_FALSE(f.tray.isShown());
    EXPECT_EQ(f.tray.host(), TrayItem::Host::None);
    EXPECT_TRUE(f.bus.eventuallyRegistered({}));

    f.settings.setValue("presence", QString("menuBarOnly"));
    // entry() is evaluated again here, so the item may come back under another service name.
    ASSERT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
    f.settings.setValue("presence", QString("both"));
    // The item was already shown, and exactly one entry means that this change did not register it
    // twice.
    EXPECT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
}

TEST(TrayItem, StartsDockOnlyWithoutAnItem) {
    TrayFixture f;
    // Set before MenuBarItem is built, so that its first look at the settings already finds no
    // item wanted.
    f.settings.setValue("presence", QString("dockOnly"));
    ASSERT_TRUE(f.bus.startWatcher());
    MenuBarItem item(f.controller, f.settings, f.tray);
    // An event that must not happen cannot be awaited, so a fixed pause gives a mistaken
    // registration time to show up.
    QTest::qWait(200);
    EXPECT_TRUE(f.bus.registeredItems().isEmpty());
    EXPECT_TRUE(f.service().isEmpty());
}

TEST(TrayItem, AWatcherThatAppearsLaterOrRestartsGetsTheItem) {
    TrayFixture f;
    // No watcher runs yet: the item counts as shown although no host has taken it.
    MenuBarItem item(f.controller, f.settings, f.tray);
    EXPECT_TRUE(f.tray.isShown());
    EXPECT_EQ(f.tray.host(), TrayItem::Host::None) << "offscreen there is no XEmbed tray either";

    ASSERT_TRUE(f.bus.startWatcher());
    ASSERT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.tray.statusNotifierItem().isRegistered(); }, timeoutMs));

    ASSERT_TRUE(f.bus.stopWatcher());
    // The item has to notice that the watcher left. Otherwise a registration remembered from the
    // first watcher could pass for one with the second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.tray.statusNotifierItem().isRegistered(); }, timeoutMs));
    ASSERT_TRUE(f.bus.startWatcher());
    EXPECT_TRUE(f.bus.eventuallyRegistered({f.entry()}));
}

TEST(TrayItem, PixmapsCrossTheBusInNetworkByteOrder) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x44));
    image.setPixel(1, 0, qRgba(0xff, 0x00, 0x80, 0xff));
    const SniPixmap pixmap = SniPixmap::fromImage(image);
    // Alpha comes first, then red, green and blue: the first pixel has alpha 44 and colour 112233.
    // A plain memory copy on a little-endian machine would give 33221144.
    EXPECT_EQ(pixmap.argb, QByteArray::fromHex("44112233ffff0080"));
    EXPECT_EQ(pixmap.toImage().pixel(1, 0), image.pixel(1, 0));
}

TEST(MenuBarItem, RefreshesAsTheTimeLeftPassesAWholeMinute) {
    using std::chrono::milliseconds;
    EXPECT_EQ(MenuBarItem::untilNextMinute(std::nullopt), std::nullopt);
    EXPECT_EQ(MenuBarItem::untilNextMinute(0), std::nullopt);
    // 7200 s is a whole minute, so the next one is 60 s away, and 7170 s is 30 s above 7140. The
    // extra millisecond puts the refresh just past the boundary. With no time left or no limit
    // there is nothing to wait for.
    EXPECT_EQ(MenuBarItem::untilNextMinute(7200), milliseconds(60001));
    EXPECT_EQ(MenuBarItem::untilNextMinute(7170), milliseconds(30001));
    EXPECT_EQ(MenuBarItem::untilNextMinute(0.5), milliseconds(501));
}

#include "TrayItemTest.moc"
