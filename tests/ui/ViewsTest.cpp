/*
 * Drives the app's widgets as a user would and checks what they show and what they do to the
 * controller. Tests build their views on the fixture's controller and history, act by clicks,
 * keys, signals or controller calls, then look up visible texts or read state back. Time moves
 * only when a test advances the fake clock, so expected ends can be worked out from 9:30. The main
 * window tests also use the WindowSignals singleton and the fixture's settings store, which
 * carries the pane from one window to the next.
 */
#include "ActivityView.h"
#include "AwakeController.h"
#include "Controls.h"
#include "Fakes.h"
#include "HeroCard.h"
#include "History.h"
#include "MainWindow.h"
#include "MenuPanel.h"
#include "NumericText.h"
#include "OverviewView.h"
#include "SaveRow.h"
#include "SessionTable.h"
#include "SettingsStore.h"
#include "SidebarStatus.h"
#include "TestData.h"
#include "WindowSignals.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The real controller on fake ports and a history read from a fixture log, both on the fake clock
// (Friday 2025-03-14, 9:30).
class ViewsTest : public testing::Test, protected FakePorts {
protected:
    ViewsTest() {
        // The reading is set before the controller exists, so the controller never sees a default
        // one. Its 31.5 is the temperature the overview test expects as "31.5°C".
        power.reading = {64, false, false, 200, 31.5, ThermalState::Nominal};
        controller = std::make_unique<AwakeController>(settings, ports());
    }

    // The visible button, label or rolling text showing `text`, or null.
    template <typename T = QAbstractButton> static T* find(QWidget* root, const QString& text) {
        for (T* widget : root->findChildren<T*>()) {
            // isVisibleTo asks whether the widget would show if root did, so a button that exists
            // but is hidden counts as missing. The text must match exactly: "1 hour" in the panel
            // and "1 Hour" on the hero are different buttons.
            if (widget->text() == text && widget->isVisibleTo(root))
                return widget;
        }
        return nullptr;
    }
    static bool showsText(QWidget* root, const QString& text) {
        return find<QLabel>(root, text) || find<NumericText>(root, text);
    }
    static ChipButton* selectedChip(QWidget* root) {
        // Looks at hidden chips too and returns the first selected one, so null means that no chip
        // is selected.
        for (ChipButton* chip : root->findChildren<ChipButton*>()) {
            if (chip->isSelected())
                return chip;
        }
        return nullptr;
    }
    void click(QAbstractButton* button) {
        // ASSERT_TRUE leaves only this helper, not the test that called it: with a null button the
        // failure is recorded, nothing is clicked and the test goes on.
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Members are built in this order and destroyed in reverse. The directory must exist before
    // settings takes its path, and the controller, created last in the constructor body, goes
    // before the settings it was given.
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + "/settings.json"};
    History history{testData("fixtures/week.log"), clock};
    std::unique_ptr<AwakeController> controller;
};

} // namespace

TEST_F(ViewsTest, PanelChipStartsASessionOfItsLengthAndOneHourUnselectsIt) {
    MenuPanel panel(*controller, history);
    panel.show();
    EXPECT_TRUE(showsText(&panel, "Sleeps normally"));
    EXPECT_FALSE(find(&panel, "Stop"));
    EXPECT_FALSE(find(&panel, "1 hour"));
    EXPECT_TRUE(showsText(&panel, "Keep awake for"));
    EXPECT_EQ(selectedChip(&panel), nullptr);

    click(find(&panel, "2h"));
    ASSERT_TRUE(controller->isActive());
    EXPECT_EQ(*controller->endDate(), clock.now().addSecs(2 * 3600));
    ASSERT_NE(selectedChip(&panel), nullptr);
    EXPECT_EQ(selectedChip(&panel)->text(), "2h");
    EXPECT_TRUE(showsText(&panel, "Restart for"));
    EXPECT_TRUE(showsText(&panel, "Until 11:30 AM"));

    // One hour is added to the end that is already set: 11:30 becomes 12:30, three hours from now,
    // and the 2h chip loses its selection.
    click(find(&panel, "1 hour"));
    EXPECT_EQ(*controller->endDate(), clock.now().addSecs(3 * 3600));
    EXPECT_EQ(selectedChip(&panel), nullptr);
    EXPECT_TRUE(showsText(&panel, "Until 12:30 PM"));

    click(find(&panel, "∞"));
    EXPECT_EQ(controller->endDate(), std::nullopt);
    EXPECT_EQ(selectedChip(&panel)->text(), "∞");
    EXPECT_FALSE(find(&panel, "1 hour")) << "a session without an end cannot be extended";
    EXPECT_TRUE(showsText(&panel, "Until stopped"));
}

TEST_F(ViewsTest, PanelTicksOnceWhenShownAndCountsDownOnlyWhileShownInASession) {
    MenuPanel panel(*controller, history);
    // Taken after construction, so reads made while the panel was built do not count.
    const int reads = power.reads;
    panel.show();
    EXPECT_EQ(power.reads, reads + 1) << "showing the panel ticks the controller once";
    auto* clockTimer = panel.findChild<ShownTimer*>();
    ASSERT_TRUE(clockTimer);
    EXPECT_FALSE(clockTimer->isActive()) << "nothing counts down with no session";
    controller->start(2);
    // The timer needs both a session and a visible panel: hiding stops it, showing again during
    // the session restarts it, and ending the session stops it.
    EXPECT_TRUE(clockTimer->isActive());
    panel.hide();
    EXPECT_FALSE(clockTimer->isActive());
    panel.show();
    EXPECT_TRUE(clockTimer->isActive());
    controller->stop(QStringLiteral("stopped"));
    EXPECT_FALSE(clockTimer->isActive());
}

TEST_F(ViewsTest, HoveringTheOpenRowSwapsItsTotalForTheKeyHint) {
    controller->start(2);
    clock.advance(2 * 3600);
    controller->tick(); // the session has now been kept awake long enough for a total
    MenuPanel panel(*controller, history);
    panel.show();
    QAbstractButton* open = find(&panel, "Open Glowmere");
    ASSERT_TRUE(open);
    const QString total = open->accessibleDescription();
    EXPECT_TRUE(total.endsWith(" kept awake")) << total.toStdString();

    // The enter and leave events are sent straight to the button, so no real pointer has to move.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(open, &enter);
    EXPECT_EQ(open->accessibleDescription(), "Ctrl+O");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(open, &leave);
    EXPECT_EQ(open->accessibleDescription(), total);
}

TEST_F(ViewsTest, ReturnOnTheHeroStartsTheDefaultLength) {
    controller->setDefaultHours(4);
    OverviewView overview(*controller, history);
    overview.resize(800, 780);
    overview.show();
    overview.activateWindow();
    // Activation depends on the window system and can come later than the call, so the test waits
    // for it and stops here if it fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&overview));
    EXPECT_TRUE(showsText(&overview, "Resting"));

    QTest::keyClick(&overview, Qt::Key_Return);
    ASSERT_TRUE(controller->isActive());
    EXPECT_EQ(*controller->endDate(), clock.now().addSecs(4 * 3600));
    EXPECT_TRUE(find(&overview, "Stop"));
    EXPECT_TRUE(showsText(&overview, "left · until 1:30 PM"));

    QTest::keyClick(&overview, Qt::Key_Return);
    EXPECT_EQ(*controller->endDate(), clock.now().addSecs(4 * 3600))
        << "Return starts nothing during a session";
}

TEST_F(ViewsTest, HeroBackdropKeptBetweenPaintsFollowsTheLevel) {
    // The card alone, without its children, as it paints itself.
    const auto backdrop = [](HeroCard& card) {
        QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Where the card paints nothing they would differ
        // from image to image and spoil the comparisons.
        image.fill(Qt::transparent);
        card.render(&image, {}, {}, QWidget::RenderFlags());
        return image;
    };
    HeroCard kept(*controller);
    kept.resize(700, 260);
    const QImage idle = backdrop(kept);
    controller->start(1);
    // The card is painted a second time after the level changed. It must differ from the idle
    // picture and match a card of the same size that never painted the idle one, so no old
    // backdrop can remain.
    const QImage awake = backdrop(kept);
    HeroCard fresh(*controller);
    fresh.resize(700, 260);
    EXPECT_NE(awake, idle);
    EXPECT_EQ(awake, backdrop(fresh));
}

TEST_F(ViewsTest, HeroPickerSetsTheDefaultAndOneHourMovesTheEnd) {
    OverviewView overview(*controller, history);
    overview.resize(800, 780);
    overview.show();
    click(find(&overview, "∞"));
    // Zero hours stands for no end, so the session started next has no endDate.
    EXPECT_EQ(controller->defaultHours(), 0);
    click(find(&overview, "Keep Awake"));
    ASSERT_TRUE(controller->isActive());
    EXPECT_EQ(controller->endDate(), std::nullopt);
    EXPECT_TRUE(showsText(&overview, "Until you stop it · since 9:30 AM"));
    EXPECT_FALSE(find(&overview, "1 Hour"));

    // Starting again replaces the endless session with one that ends at 11:30, which brings back
    // the button to extend it.
    controller->start(2);
    click(find(&overview, "1 Hour"));
    EXPECT_EQ(*controller->endDate(), clock.now().addSecs(3 * 3600));
    EXPECT_TRUE(showsText(&overview, "left · until 12:30 PM"));

    click(find(&overview, "Stop"));
    EXPECT_FALSE(controller->isActive());
    EXPECT_TRUE(find(&overview, "Keep Awake"));
}

TEST_F(ViewsTest, OverviewSummarisesTheHistory) {
    OverviewView overview(*controller, history);
    overview.resize(800, 780);
    overview.show();
    EXPECT_TRUE(showsText(&overview, "Sessions"));
    EXPECT_TRUE(showsText(&overview, "Heat save")) << "one heat save, in the singular";
    EXPECT_TRUE(showsText(&overview, "Rested your screen to cool off"));
    EXPECT_TRUE(showsText(&overview, "Guard at 40° and 45°"));
    EXPECT_TRUE(showsText(&overview, "31.5°C"));

    QSignalSpy spy(&overview, &OverviewView::showActivity);
    click(find(&overview, "All activity"));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(ViewsTest, ActivityListsThePeriodsSessions) {
    ActivityView activity(*controller, history);
    activity.resize(800, 780);
    activity.show();
    auto* table = activity.findChild<SessionTable*>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Wed, Mar 12, 8:00 PM");
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), "1h 30m");
    EXPECT_EQ(table->model()->index(0, 2).data().toString(), "Stopped");
    EXPECT_EQ(table->model()->index(1, 2).data().toString(), "Time up");

    // Seven days now reach back to 9:30 on the 12th: the session from 8:00 PM that evening still
    // counts, Monday's no longer does.
    clock.advance(5 * 24 * 3600); // Wednesday 19th: the Monday session is more than a week old
    click(find(&activity, "7 Days"));
    QApplication::processEvents(); // new rows show on the next turn of the event loop
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_TRUE(showsText(&activity, "No heat saves needed"));
    click(find(&activity, "All Time"));
    QApplication::processEvents();
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_TRUE(showsText(&activity, "Rested your screen to cool off"));
}

TEST_F(ViewsTest, PaneSignalSwitchesPanesByExactRawValueAndThePaneIsKept) {
    {
        // The block destroys the first window before the next one is built. Both listen to the
        // same WindowSignals instance, and the second must find the pane in settings, not in a
        // live window.
        MainWindow window(*controller, history, settings);
        EXPECT_EQ(window.objectName(), "main");
        EXPECT_EQ(window.windowTitle(), "Glowmere");
        EXPECT_EQ(window.pane(), WindowPresentation::Pane::Overview);
        EXPECT_TRUE(qobject_cast<OverviewView*>(window.paneView()));

        emit WindowSignals::instance().glowmereShowPane("activity");
        EXPECT_EQ(window.pane(), WindowPresentation::Pane::Activity);
        EXPECT_TRUE(qobject_cast<ActivityView*>(window.paneView()));

        // Matching ignores neither case nor a trailing space. An unknown value leaves the current
        // pane in place instead of going back to the overview, which is why the check runs while
        // Activity is shown.
        for (const QString ignored : {"Activity", "overview ", ""}) {
            emit WindowSignals::instance().glowmereShowPane(ignored);
            EXPECT_EQ(window.pane(), WindowPresentation::Pane::Activity) << ignored.toStdString();
        }

        QSignalSpy settingsSpy(&window, &MainWindow::settingsRequested);
        emit WindowSignals::instance().glowmereOpenSettings();
        EXPECT_EQ(settingsSpy.count(), 1);
    }
    MainWindow next(*controller, history, settings);
    EXPECT_EQ(next.pane(), WindowPresentation::Pane::Activity) << "kept under \"pane\"";
    emit WindowSignals::instance().glowmereShowPane("overview");
    EXPECT_EQ(next.pane(), WindowPresentation::Pane::Overview);
}

TEST_F(ViewsTest, OverviewsAllActivityLinkSwitchesToTheActivityPane) {
    MainWindow window(*controller, history, settings);
    window.show();
    click(find(window.paneView(), "All activity"));
    EXPECT_EQ(window.pane(), WindowPresentation::Pane::Activity);
}

TEST_F(ViewsTest, ALogLineThatChangesNothingShownRebuildsNothing) {
    MainWindow window(*controller, history, settings);
    window.show();
    // A pointer that turns null when its row is deleted.
    const auto onlyRow = [&] {
        const QList<SaveRow*> rows = window.paneView()->findChildren<SaveRow*>();
        // EXPECT, not ASSERT: a lambda that returns a value cannot use ASSERT's bare return.
        // value(0) gives null for an empty list, so a missing row fails the checks below instead
        // of reading out of range.
        EXPECT_EQ(rows.size(), 1);
        return QPointer<SaveRow>(rows.value(0));
    };
    const QPointer<SaveRow> latest = onlyRow();
    history.ingest("2025-03-14 09:30:00 sample Off · battery 97% charging · 31.0°C · thermal normal");
    EXPECT_TRUE(latest) << "the latest heat save is the same one";

    window.setPane(WindowPresentation::Pane::Activity);
    const QPointer<SaveRow> listed = onlyRow();
    history.ingest("2025-03-14 09:31:00 sample Off · battery 97% charging · 31.2°C · thermal normal");
    EXPECT_TRUE(listed);
}

TEST_F(ViewsTest, SidebarStatusShowsTheTimeLeft) {
    MainWindow window(*controller, history, settings);
    window.show();
    auto* status = window.findChild<SidebarStatus*>();
    ASSERT_TRUE(status);
    // Only texts inside the status widget count here; the pane beside it may show the same words.
    EXPECT_TRUE(showsText(status, "Off"));
    EXPECT_TRUE(showsText(status, "Sleeps normally"));
    controller->start(2.5);
    EXPECT_TRUE(showsText(status, "Awake"));
    EXPECT_TRUE(showsText(status, "2h 30m left"));
    controller->start(0);
    EXPECT_TRUE(showsText(status, "Until you stop it"));
}
