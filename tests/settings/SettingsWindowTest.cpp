/*
 * Drives the settings window on fake ports and checks that its controls, the controller and the
 * settings store stay in step, then tests the rules for names and choices on their own.
 * SettingsFixture builds the window through hooks; the tests find controls by accessible name,
 * change them and look at the store, the controller or the list of applied hook calls. Changes are
 * also made on the controller to see the controls follow. Desktop abilities such as a tray or a
 * global key are plain flags that must be set before open copies them into the hooks.
 */
#include "SettingsWindow.h"
#include "AwakeController.h"
#include "Fakes.h"
#include "InterfaceSettings.h"
#include "LoginItem.h"
#include "SettingsRules.h"
#include "SettingsStore.h"
#include "TempXdg.h"
#include "Theme.h"
#include "TrayPresence.h"
#include "XdgAutostart.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A login item kept in memory. A call is recorded before the refusal check, so calls also holds
// attempts that failed, while enabled changes just on success.
class FakeLoginItem : public LoginItem {
public:
    bool isEnabled() const override { return enabled; }
    bool setEnabled(bool on) override {
        calls << on;
        if (refuse)
            return false;
        enabled = on;
        return true;
    }
    bool enabled = false;
    bool refuse = false;
    QList<bool> calls;
};

// The hook lambdas capture this, so the fixture must outlive the windows it opens. The tests
// declare it before the window, which makes it go last.
struct SettingsFixture : FakePorts {
    std::unique_ptr<SettingsWindow> open(LoginItem& item) {
        SettingsWindow::Hooks hooks;
        // Presence values, shortcut values and permission requests share one list, so a test can
        // check both what was applied and in which order.
        hooks.applyPresence = [this](AppPresence presence) { applied << rawValue(presence); };
        hooks.shortcuts = {{"off", "None"}, {"ctrlOptCmdT", "Ctrl+Alt+Super+T"}, {"ctrlOptT", "Ctrl+Alt+T"}};
        hooks.canHoldShortcut = canHold;
        hooks.trayHost = trayHost;
        hooks.reportsFullScreen = reportsFullScreen;
        hooks.screenSleepsApart = screenSleepsApart;
        hooks.applyShortcut = [this](const QString& raw) { applied << raw; };
        hooks.requestNotificationPermission = [this] { applied << "permission"; };
        return std::make_unique<SettingsWindow>(controller, settings, item, hooks);
    }
    std::unique_ptr<SettingsWindow> open() { return open(login); }

    // Searches the whole widget tree by type and accessible name, so renaming a control for screen
    // readers also breaks its tests. When nothing matches it records a failure and returns null.
    template <typename T> static T* control(QWidget& window, const QString& name) {
        for (T* widget : window.findChildren<T*>()) {
            if (widget->accessibleName() == name)
                return widget;
        }
        ADD_FAILURE() << "no control " << name.toStdString();
        return nullptr;
    }
    static QStringList labels(QWidget& window) {
        QStringList texts;
        for (QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }
    static QAbstractButton* button(QWidget& window, const QString& text) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    TempXdg xdg;
    // settings comes after xdg, whose folder it lives in, and before the controller that is built
    // on it.
    SettingsStore settings{xdg.configHome() + QStringLiteral("/Glowmere/settings.json")};
    AwakeController controller{settings, ports()};
    FakeLoginItem login;
    bool canHold = true;
    bool trayHost = true;
    bool reportsFullScreen = true;
    bool screenSleepsApart = true;
    QStringList applied;
};

} // namespace

TEST(SettingsWindow, OpensOnGeneralFirstAndThenOnTheTabLastShown) {
    SettingsFixture f;
    auto window = f.open();
    EXPECT_EQ(window->windowTitle(), "Glowmere Settings");
    EXPECT_EQ(window->width(), 520);
    EXPECT_EQ(window->tabs()->tabText(0), "General");
    EXPECT_EQ(window->tabs()->tabText(1), "Heat Guard");
    EXPECT_EQ(window->tabs()->currentIndex(), 0);
    window->tabs()->setCurrentIndex(1);
    EXPECT_EQ(f.settings.textValue("settingsTab"), "heat");
    // Closing the first window shows that the tab is read back from the store, not kept in the
    // widget.
    window.reset();
    EXPECT_EQ(f.open()->tabs()->currentIndex(), 1);
    f.settings.setValue("settingsTab", QString("colours"));
    EXPECT_EQ(f.open()->tabs()->currentIndex(), 0);
}

TEST(SettingsWindow, PresenceIsStoredAndAppliedAndDockOnlyDisablesTheTimeSwitch) {
    SettingsFixture f;
    auto window = f.open();
    auto* presence = f.control<QComboBox>(*window, "Show Glowmere in");
    auto* time = f.control<QCheckBox>(*window, "Show time left in the tray");
    QStringList items;
    for (int i = 0; i < presence->count(); ++i)
        items << presence->itemText(i);
    EXPECT_EQ(items, (QStringList{"Taskbar and tray", "Tray only", "Taskbar only"}));
    EXPECT_TRUE(time->isEnabled());
    EXPECT_TRUE(time->isChecked());

    // Index 2 is "Taskbar only". It leaves no tray to show the time in, so the switch is greyed
    // out, yet nothing is written for it: menuBarTime is still unset.
    presence->setCurrentIndex(2);
    EXPECT_EQ(f.settings.textValue("presence"), "dockOnly");
    EXPECT_EQ(f.applied, QStringList{"dockOnly"});
    EXPECT_FALSE(time->isEnabled());
    EXPECT_TRUE(time->isChecked()) << "its stored value stays";
    EXPECT_FALSE(f.settings.value("menuBarTime").isValid());

    presence->setCurrentIndex(1);
    EXPECT_TRUE(time->isEnabled());
    // The switch works again with a tray, and this is the first time its value reaches the store.
    time->setChecked(false);
    EXPECT_EQ(f.settings.value("menuBarTime"), QVariant(false));
}

TEST(SettingsWindow, ControlsWriteThroughTheControllerAndTheStore) {
    SettingsFixture f;
    auto window = f.open();
    auto* duration = f.control<QComboBox>(*window, "Default duration");
    QStringList durations;
    for (int i = 0; i < duration->count(); ++i)
        durations << duration->itemText(i);
    EXPECT_EQ(durations,
              (QStringList{"1 hour", "2 hours", "4 hours", "8 hours", "12 hours", "Until I stop it"}));
    EXPECT_EQ(duration->currentText(), "8 hours");
    duration->setCurrentIndex(5);
    EXPECT_EQ(f.controller.defaultHours(), 0);

    auto* floor = f.control<QComboBox>(*window, "On battery, stop at");
    EXPECT_EQ(floor->currentText(), "20%");
    floor->setCurrentIndex(0);
    EXPECT_EQ(f.controller.batteryFloor(), 0);

    f.control<QCheckBox>(*window, "Keep the screen on")->setChecked(false);
    EXPECT_FALSE(f.controller.keepScreenOn());
    f.control<QCheckBox>(*window, "Open the window when Glowmere starts")->setChecked(false);
    EXPECT_EQ(f.settings.value("openWindowAtLaunch"), QVariant(false));

    auto* notify = f.control<QCheckBox>(*window, "Notify me when the heat guard steps in or a session ends");
    EXPECT_TRUE(notify->isChecked());
    // Switching off must not ask for permission; switching on does, so the list ends with exactly
    // one entry.
    notify->setChecked(false);
    EXPECT_EQ(f.settings.value("notifications"), QVariant(false));
    notify->setChecked(true);
    EXPECT_EQ(f.applied, QStringList{"permission"});

    f.controller.setKeepScreenOn(true);
    EXPECT_TRUE(f.control<QCheckBox>(*window, "Keep the screen on")->isChecked())
        << "follows changes made elsewhere";

    auto* apps = f.control<QLineEdit>(*window, "Keep awake while these apps run");
    apps->setText(" firefox,,vlc , firefox");
    // setText does not emit editingFinished, so the test emits it in place of the user leaving the
    // field. The names lose their outer spaces, the empty piece and the second firefox.
    emit apps->editingFinished();
    EXPECT_EQ(f.controller.keepAwakeApps(), (QStringList{"firefox", "vlc"}));
    f.controller.setKeepAwakeApps({"obs"});
    EXPECT_EQ(apps->text(), "obs");
}

TEST(SettingsWindow, TheShortcutPickerStoresAndAppliesTheChoice) {
    SettingsFixture f;
    auto window = f.open();
    auto* shortcut = f.control<QComboBox>(*window, "Keyboard shortcut");
    EXPECT_EQ(shortcut->currentText(), "Ctrl+Alt+Super+T");
    // The picker starts on index 1, so going to 0 and then to 2 makes two real changes, applied in
    // that order.
    shortcut->setCurrentIndex(0);
    EXPECT_EQ(f.settings.textValue("globalShortcut"), "off");
    shortcut->setCurrentIndex(2);
    EXPECT_EQ(f.applied, (QStringList{"off", "ctrlOptT"}));
    EXPECT_FALSE(SettingsFixture::labels(*window).join("\n").contains(noGlobalKeyFooter()));
}

TEST(SettingsWindow, WithoutAGlobalKeyThePickerIsOffAndTheFooterSaysWhy) {
    SettingsFixture f;
    f.canHold = false;
    auto window = f.open();
    EXPECT_FALSE(f.control<QComboBox>(*window, "Keyboard shortcut")->isEnabled());
    EXPECT_TRUE(SettingsFixture::labels(*window).join("\n").contains(noGlobalKeyFooter()));
}

TEST(SettingsWindow, TheFullScreenSwitchFollowsTheControllerAndIsOffWhereTheDesktopCannotTell) {
    SettingsFixture f;
    auto window = f.open();
    auto* fullScreen = f.control<QCheckBox>(*window, "Keep awake while a window is full screen");
    EXPECT_TRUE(fullScreen->isEnabled());
    EXPECT_FALSE(fullScreen->isChecked());
    fullScreen->setChecked(true);
    EXPECT_TRUE(f.controller.keepAwakeFullScreen());
    f.controller.setKeepAwakeFullScreen(false);
    EXPECT_FALSE(fullScreen->isChecked());
    EXPECT_FALSE(SettingsFixture::labels(*window).join("\n").contains(noFullScreenFooter()));

    f.reportsFullScreen = false;
    // The flag was copied when the first window opened, so a new window is needed. The assignment
    // destroys the old one together with the box that fullScreen points to, hence the fresh lookup
    // below.
    window = f.open();
    EXPECT_FALSE(f.control<QCheckBox>(*window, "Keep awake while a window is full screen")->isEnabled());
    EXPECT_TRUE(SettingsFixture::labels(*window).join("\n").contains(noFullScreenFooter()));
}

TEST(SettingsWindow, TheScreenSwitchIsOffWhereTheScreenStaysOnWithTheComputer) {
    SettingsFixture f;
    auto window = f.open();
    EXPECT_TRUE(f.control<QCheckBox>(*window, "Keep the screen on")->isEnabled());
    EXPECT_FALSE(SettingsFixture::labels(*window).join("\n").contains(screenFollowsSystemFooter()));

    f.screenSleepsApart = false;
    window = f.open();
    EXPECT_FALSE(f.control<QCheckBox>(*window, "Keep the screen on")->isEnabled());
    EXPECT_TRUE(SettingsFixture::labels(*window).join("\n").contains(screenFollowsSystemFooter()));
}

TEST(SettingsWindow, TheGeneralFooterSaysWhyAControlIsOff) {
    struct Case {
        DesktopLimits desktop;
        QStringList paragraphs;
    };
    const QString general = SettingsText::generalFooter();
    // The first three flags are holdsShortcut, reportsFullScreen and screenSleepsApart. Paragraphs
    // keep a fixed order after the general text: screen, global key, full screen. The extra hint,
    // "bind a key", follows the global key paragraph and is dropped when the shortcut can be held.
    const Case cases[] = {
        {{true, true, true, {}}, {general}},
        {{false, true, true, {}}, {general, noGlobalKeyFooter()}},
        {{true, false, true, {}}, {general, noFullScreenFooter()}},
        {{true, true, false, {}}, {general, screenFollowsSystemFooter()}},
        {{false, false, false, {}},
         {general, screenFollowsSystemFooter(), noGlobalKeyFooter(), noFullScreenFooter()}},
        {{false, true, true, "bind a key"}, {general, noGlobalKeyFooter(), "bind a key"}},
        {{true, true, true, "bind a key"}, {general}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop.holdsShortcut << c.desktop.reportsFullScreen
                                        << c.desktop.screenSleepsApart);
        // Splitting on blank lines relies on the paragraphs having none inside them.
        EXPECT_EQ(generalFooter(c.desktop).split("\n\n"), c.paragraphs);
    }
}

TEST(SettingsWindow, WithoutATrayTheTrayOnlyChoicesAreOffAndANoteSaysHowToAddOne) {
    SettingsFixture f;
    f.trayHost = false;
    auto window = f.open();
    auto* presence = f.control<QComboBox>(*window, "Show Glowmere in");
    // A QComboBox holds a QStandardItemModel by default, which is what allows single entries to be
    // disabled. The cast is unchecked, so this test depends on the window keeping that model type.
    const auto* model = static_cast<QStandardItemModel*>(presence->model());
    EXPECT_TRUE(model->item(0)->isEnabled());
    EXPECT_FALSE(model->item(1)->isEnabled()) << "tray only";
    EXPECT_TRUE(model->item(2)->isEnabled());
    auto* trayTime = f.control<QCheckBox>(*window, "Show time left in the tray");
    ASSERT_TRUE(trayTime);
    EXPECT_FALSE(trayTime->isEnabled());
    EXPECT_TRUE(SettingsFixture::labels(*window).join("\n").contains(noTrayNote(false)));

    f.trayHost = true;
    EXPECT_FALSE(SettingsFixture::labels(*f.open()).join("\n").contains(noTrayNote(false)));
}

TEST(SettingsWindow, ALightDarkSwitchRecoloursTheTextsAndTabIcons) {
    SettingsFixture f;
    auto window = f.open();
    // Starts from a known light palette, so the saved icon does not depend on the desktop the test
    // runs on.
    window->setPalette(Theme::palette(false));
    QLabel* footer = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().startsWith("With the screen setting off"))
            footer = label;
    }
    ASSERT_NE(footer, nullptr);
    // The icon is compared as pixels: it must differ in dark mode and match this image again after
    // the switch back.
    const QImage lightIcon = window->tabs()->tabIcon(0).pixmap(16).toImage();

    window->setPalette(Theme::palette(true));
    // The test runs no event loop after setPalette, so the recolouring has to happen while the
    // palette change is delivered.
    EXPECT_EQ(footer->palette().color(QPalette::WindowText), Theme::color(ColorRole::SecondaryText, true));
    EXPECT_NE(window->tabs()->tabIcon(0).pixmap(16).toImage(), lightIcon);
    window->setPalette(Theme::palette(false));
    EXPECT_EQ(footer->palette().color(QPalette::WindowText), Theme::color(ColorRole::SecondaryText, false));
    EXPECT_EQ(window->tabs()->tabIcon(0).pixmap(16).toImage(), lightIcon);
}

TEST(SettingsWindow, TheLoginSwitchReadsTheItemAndSpringsBackWhenRefused) {
    SettingsFixture f;
    f.login.enabled = true;
    auto window = f.open();
    auto* login = f.control<QCheckBox>(*window, "Open Glowmere at login");
    EXPECT_TRUE(login->isChecked());
    login->setChecked(false);
    EXPECT_FALSE(f.login.enabled);

    f.login.refuse = true;
    login->setChecked(true);
    // Two entries show that springing back does not call setEnabled again; that would add a third,
    // false.
    EXPECT_EQ(f.login.calls, (QList<bool>{false, true}));
    EXPECT_FALSE(login->isChecked());
}

TEST(SettingsWindow, AnUnwritableAutostartFolderLeavesTheSwitchOff) {
    SettingsFixture f;
    // A plain file takes the name the autostart folder needs, so the folder cannot be created
    // whatever rights the test runs with. The config folder has to exist before the blocker can be
    // opened.
    QFile blocker(f.xdg.configHome() + "/autostart");
    QDir().mkpath(f.xdg.configHome());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgAutostart autostart;
    auto window = f.open(autostart);
    auto* login = f.control<QCheckBox>(*window, "Open Glowmere at login");
    login->setChecked(true);
    EXPECT_FALSE(login->isChecked());
    EXPECT_FALSE(autostart.isEnabled());
}

TEST(SettingsWindow, TheAutostartEntryIsWrittenAndRemovedFromTheSwitch) {
    SettingsFixture f;
    XdgAutostart autostart;
    auto window = f.open(autostart);
    auto* login = f.control<QCheckBox>(*window, "Open Glowmere at login");
    login->setChecked(true);
    EXPECT_TRUE(QFile::exists(f.xdg.configHome() + "/autostart/glowmere.desktop"));
    login->setChecked(false);
    EXPECT_FALSE(QFile::exists(f.xdg.configHome() + "/autostart/glowmere.desktop"));
}

TEST(SettingsWindow, HeatGuardTabFollowsTheSensitivityAndIsDisabledWithTheGuardOff) {
    SettingsFixture f;
    // Set before opening, so the first texts must come from the controller's current sensitivity
    // rather than from a later change.
    f.controller.setSensitivity(HeatSensitivity::Relaxed);
    auto window = f.open();
    QStringList texts = SettingsFixture::labels(*window);
    for (const char* text : {"Screen rests at 42°C", "Computer cools down at 47°C", "Picks up again at 38°C",
                             "Steps in later. Good for desktops or laptops with fans."})
        EXPECT_TRUE(texts.contains(text)) << text;

    SettingsFixture::button(*window, "Cautious")->click();
    EXPECT_EQ(f.controller.sensitivity(), HeatSensitivity::Cautious);
    texts = SettingsFixture::labels(*window);
    for (const char* text : {"Screen rests at 38°C", "Computer cools down at 43°C", "Picks up again at 34°C"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_TRUE(SettingsFixture::button(*window, "Cautious")->isChecked());

    auto* guard = f.control<QCheckBox>(*window, "Protect my computer from overheating");
    EXPECT_TRUE(SettingsFixture::button(*window, "Relaxed")->isEnabled());
    guard->setChecked(false);
    EXPECT_FALSE(f.controller.heatGuard());
    EXPECT_FALSE(SettingsFixture::button(*window, "Relaxed")->isEnabled());
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().startsWith("Screen rests at")) {
            EXPECT_FALSE(label->isEnabled());
        }
    }
    // Turning the guard on through the controller has to restore both the check box and the
    // buttons that depend on it.
    f.controller.setHeatGuard(true);
    EXPECT_TRUE(guard->isChecked());
    EXPECT_TRUE(SettingsFixture::button(*window, "Relaxed")->isEnabled());
}

TEST(SettingsWindow, ShowCommandsListsTheVerbsUrlsAndBusNameWithCopyButtons) {
    SettingsFixture f;
    auto window = f.open();
    window->show();
    // The dialog has to be a child of the window and must not block: the click returns while it is
    // open, and the test goes on from there.
    f.control<QPushButton>(*window, "Show Commands")->click();
    QDialog* dialog = window->findChild<QDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Scripts and automation");
    const QStringList texts = SettingsFixture::labels(*dialog);
    for (const char* text :
         {"glowmere keep-awake 2", "glowmere let-sleep", "glowmere status", "glowmere://start?hours=2",
          "glowmere://stop", "glowmere://toggle", "org.glowmere.Glowmere"})
        EXPECT_TRUE(texts.contains(text)) << text;
    f.control<QPushButton>(*dialog, "Copy glowmere://toggle")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "glowmere://toggle");
}

TEST(SettingsRules, AppNamesAreTrimmedWithoutEmptiesOrRepeats) {
    // Spaces are trimmed at the ends of a name but kept inside it, as in "Web Content". The first
    // firefox keeps its place and the later one is dropped.
    EXPECT_EQ(appNamesFrom(" firefox, ,vlc,firefox , Web Content "),
              (QStringList{"firefox", "vlc", "Web Content"}));
    EXPECT_EQ(appNamesFrom(""), QStringList());
    EXPECT_EQ(appNamesText({"firefox", "vlc"}), "firefox, vlc");
}

TEST(SettingsRules, ChoicesKeepAnOddStoredValue) {
    EXPECT_EQ(durationChoices(8).size(), 6u);
    // 3 is not one of the six standard durations, so it is added as a seventh entry at the end.
    // That lets the picker show a stored value it would not offer by itself.
    const auto odd = durationChoices(3);
    ASSERT_EQ(odd.size(), 7u);
    EXPECT_EQ(odd.back(), (Choice<double>{"3 hours", 3}));
    const auto floors = batteryFloorChoices(20);
    ASSERT_EQ(floors.size(), 5u);
    EXPECT_EQ(floors.front(), (Choice<int>{"Never", 0}));
    EXPECT_EQ(floors[4], (Choice<int>{"50%", 50}));
    // 15 is not a standard floor either; it goes last, after 50%, and is not sorted in by size.
    EXPECT_EQ(batteryFloorChoices(15).back(), (Choice<int>{"15%", 15}));
}

// The offscreen screen is 800x600: a window first shown there is held to two thirds of its
// height, as on a small laptop screen, yet no row may be squeezed.
TEST(SettingsWindow, OpensAsTallAsItsWrappedTextsNeedOnASmallScreen) {
    SettingsFixture f;
    f.canHold = false; // the longest page: the footer says why there is no global key
    auto window = f.open();
    window->show();
    // Lets the layout settle before heights are read, as showing the window can leave events
    // queued.
    QApplication::processEvents();
    // Two thirds of 600 is 400 pixels, and the window has to grow past that when its wrapped texts
    // need more at its width.
    EXPECT_GE(window->height(), window->heightForWidth(window->width()));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        }
    }
}
