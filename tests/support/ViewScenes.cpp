/*
 * Puts the program's views into fixed, repeatable states and hands each one, laid out, to a
 * visitor under a scene name. visit() looks the group up in allGroups and runs its function. For
 * views that need a controller, that function makes a fresh Scene, where a generated log feeds
 * History and fake ports feed AwakeController, then sets the state and builds the view on top.
 * Views live no longer than the group function, and some are changed and visited again, so the
 * visitor must finish with a widget before it returns.
 */
#include "ViewScenes.h"

#include "ToggleKeyBinding.h"

#include "ActivityView.h"
#include "AwakeController.h"
#include "Fakes.h"
#include "History.h"
#include "LoginItem.h"
#include "MainWindow.h"
#include "MenuPanel.h"
#include "OverviewView.h"
#include "SettingsRules.h"
#include "SettingsStore.h"
#include "SettingsWindow.h"
#include "ToggleHudPanel.h"
#include "ToggleHudRules.h"
#include "ToggleKeyBinding.h"
#include "WelcomeWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Past sessions: none, six, 365 or 150, one a day up to yesterday. Empty concerns sessions only,
// as the last twelve hours of readings are written for it too.
enum class Past { Empty, Week, Year, Sessions150 };

// Log lines for the history before the clock's now, stamped in local time.
QStringList pastLines(Past past, const QDateTime& now) {
    QStringList lines;
    const auto stamp = [](const QDateTime& at) { return at.toString("yyyy-MM-dd HH:mm:ss "); };
    // Writes one session: a start line, a sample every 30 minutes, an optional heat guard episode
    // and an end line. Day 2 of Week starts at 11:00 and lasts 60 + 2 * 40 = 140 minutes, so it
    // has five samples, at 0 to 120 minutes, and ends at 13:20.
    const auto day = [&](int daysAgo, int hour, int minutes, bool save, double peak) {
        const QDateTime start = QDateTime(now.date().addDays(-daysAgo), QTime(hour, 0));
        lines << stamp(start) + "event started until " +
                     start.addSecs(minutes * 60).time().toString("h:mm AP");
        for (int m = 0; m < minutes; m += 30) {
            // Half a sine wave: 31 °C at the start, the peak halfway, then down again. With a peak
            // of 38 and 140 minutes, the sample at minute 60 reads 37.8.
            const double temp = 31 + (peak - 31) * std::sin(3.14159 * m / minutes);
            lines << stamp(start.addSecs(m * 60)) +
                         QString("sample Awake (1h left) · battery 80% charging · %1°C · thermal normal")
                             .arg(temp, 0, 'f', 1);
        }
        if (save) {
            // minutes * 30 is half the session in seconds. For 140 minutes the guard steps in
            // after 70 and lets go 720 seconds, or 12 minutes, later.
            lines << stamp(start.addSecs(minutes * 30)) + "event heat guard: none -> screen";
            lines << stamp(start.addSecs(minutes * 30 + 720)) + "event heat guard: screen -> none";
        }
        // Days divisible by three end by hand, the others at their time limit, so both endings
        // occur in the history.
        lines << stamp(start.addSecs(minutes * 60)) +
                     (daysAgo % 3 ? "event time limit reached" : "event stopped");
    };
    switch (past) {
    case Past::Empty:
        break;
    case Past::Week:
        // Counts down so that the oldest day is written first. Lengths fall from 300 minutes six
        // days ago to 100 yesterday, and only day 2 has a guard episode.
        for (int d = 6; d >= 1; --d)
            day(d, 9 + d, 60 + d * 40, d == 2, 36 + d);
        break;
    case Past::Year:
        // Sessions last 240 to 480 minutes with peaks of 34 to 42 °C, and every twelfth day has a
        // guard episode.
        for (int d = 365; d >= 1; --d)
            day(d, 9, 240 + (d % 5) * 60, d % 12 == 0, 34 + d % 9);
        break;
    case Past::Sessions150:
        // Lengths run from 45 to 165 minutes in steps of 20. Day 150 has 150 % 7 = 3, so 105
        // minutes.
        for (int d = 150; d >= 1; --d)
            day(d, 13, 45 + d % 7 * 20, false, 33);
        break;
    }
    // The last twelve hours of readings, for the chart.
    for (int m = 12 * 60; m > 0; m -= 20) {
        // At 9:30 this gives 36 readings, from 21:30 the evening before to 9:10. Yesterday's
        // session is over by 14:05 at the latest, so these "Off" samples never fall inside one.
        const QDateTime at = now.addSecs(-m * 60);
        lines << stamp(at) + QString("sample Off · battery 90% charging · %1°C · thermal normal")
                                 .arg(30 + 4 * std::sin(m / 90.0), 0, 'f', 1);
    }
    return lines;
}

// A controller on fake ports and a history read from a generated log, at Friday 2025-03-14, 9:30.
struct Scene {
    explicit Scene(Past past = Past::Week) {
        QFile file(dir.path() + "/glowmere.log");
        if (file.open(QIODevice::WriteOnly)) {
            QTextStream out(&file);
            for (const QString& line : pastLines(past, fake.clock.now()))
                out << line << '\n';
        }
        // The stream went out of scope above and flushed its buffer, so the whole log is on disk
        // before History gets the path.
        file.close();
        history = std::make_unique<History>(file.fileName(), fake.clock);
        // Set before the controller exists, so it never sees a default reading.
        fake.power.reading = {76, false, false, 245, 31.4, ThermalState::Nominal};
        controller = std::make_unique<AwakeController>(settings, fake.ports());
    }
    // Changing the reading alone tells the controller nothing, and the fake ticker does not fire
    // by itself, so tick() is called here.
    void heat(double tempC, ThermalState thermal = ThermalState::Nominal) {
        fake.power.reading.batteryTempC = tempC;
        fake.power.reading.thermal = thermal;
        controller->tick();
    }
    void battery(int percent) {
        fake.power.reading.batteryPercent = percent;
        // Three minutes per percent keeps the estimate in step with the charge: 20% gives 60
        // minutes.
        fake.power.reading.minutesToEmpty = percent * 3;
        controller->tick();
    }

    // The order matters: settings needs the path of dir, and the controller, declared last, is
    // destroyed before the ports and settings it was given.
    FakePorts fake;
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + "/settings.json"};
    std::unique_ptr<History> history;
    std::unique_ptr<AwakeController> controller;
};

// The name becomes part of the scene names, as in "panel-idle" and "overview-idle". setUp gets a
// new Scene each time, so states do not build on each other.
struct State {
    const char* name;
    std::function<void(Scene&)> setUp;
};

const State states[] = {
    {"idle", [](Scene&) {}},
    {"timed-just-started", [](Scene& s) { s.controller->start(2); }},
    {"extended",
     [](Scene& s) {
         s.controller->start(2);
         s.fake.clock.advance(20 * 60);
         s.controller->extend(1);
     }},
    {"until-stopped", [](Scene& s) { s.controller->start(0); }},
    {"while-make-runs",
     [](Scene& s) {
         // The process must be running first, because FakeProcessWatch refuses to follow an
         // unknown pid.
         s.fake.processes.launch(4242, QStringLiteral("make"));
         s.controller->keepAwakeWhile(4242);
     }},
    {"while-film-is-full-screen",
     [](Scene& s) {
         s.controller->setKeepAwakeFullScreen(true);
         s.fake.fullScreen.show(FullScreenWatch::Window{0x3a00007, QStringLiteral("firefox"),
                                                        QStringLiteral("Big Buck Bunny — Mozilla Firefox")});
     }},
    {"screen-resting",
     [](Scene& s) {
         s.controller->start(8);
         // The clock moves before the heat does, so the tick in heat() meets a session that is
         // already 25 minutes old.
         s.fake.clock.advance(25 * 60);
         s.heat(41.2, ThermalState::Fair);
     }},
    {"cooling",
     [](Scene& s) {
         s.controller->start(4);
         s.fake.clock.advance(70 * 60);
         s.heat(46.3, ThermalState::Serious);
     }},
    {"battery-20",
     [](Scene& s) {
         // This state and the next differ by a single percent of charge and its three minutes of
         // runtime.
         s.controller->start(1);
         s.battery(20);
     }},
    {"battery-21",
     [](Scene& s) {
         s.controller->start(1);
         s.battery(21);
     }},
};

class NoLoginItem : public LoginItem {
public:
    // Always off and refuses every change, so a settings scene cannot alter the login items of the
    // user running it.
    bool isEnabled() const override { return false; }
    bool setEnabled(bool) override { return false; }
};

// Shows `view` at `size` (when invalid, the size a window takes when first shown) and lets the
// layouts settle.
void layOut(QWidget& view, QSize size = QSize()) {
    if (size.isValid())
        view.resize(size);
    else
        view.adjustSize();
    view.show();
    QApplication::processEvents();
}

// The whole scrolling column of a pane, at `width`.
QWidget& column(QScrollArea& area, int width) {
    // Showing the area first lets its content take on the real width. The 800 here is only the
    // height of the viewport.
    layOut(area, QSize(width, 800));
    QWidget* column = area.widget();
    // Wrapped text needs more height the narrower it gets, so the height for this width is
    // preferred to the general size hint.
    const int height =
        column->hasHeightForWidth() ? column->heightForWidth(width) : column->sizeHint().height();
    // Grown past the viewport, so the visitor gets the whole column and not just the visible part.
    // The column still belongs to the area and lives only as long as it does.
    column->resize(width, height);
    QApplication::processEvents();
    return *column;
}

void panels(const ViewScenes::Visitor& visit) {
    for (const State& state : states) {
        // Declared before the panel, which refers to its controller and history and so must be
        // destroyed first.
        Scene scene;
        state.setUp(scene);
        MenuPanel panel(*scene.controller, *scene.history);
        layOut(panel, QSize(312, panel.sizeHint().height()));
        visit(QString("panel-") + state.name, panel);
    }
}

void overviews(const ViewScenes::Visitor& visit) {
    for (const State& state : states) {
        Scene scene;
        state.setUp(scene);
        OverviewView overview(*scene.controller, *scene.history);
        visit(QString("overview-") + state.name, column(overview, 800));
    }
    // The first element spells out std::pair so that the list has a type to deduce, to which the
    // bare braces then convert.
    for (auto [past, name] :
         {std::pair{Past::Empty, "overview-empty-history"}, {Past::Year, "overview-year"}}) {
        Scene scene(past);
        OverviewView overview(*scene.controller, *scene.history);
        visit(name, column(overview, 800));
    }
}

void activities(const ViewScenes::Visitor& visit) {
    for (auto [past, name] : {std::pair{Past::Empty, "activity-empty-history"},
                              {Past::Week, "activity-week"},
                              {Past::Year, "activity-year"},
                              {Past::Sessions150, "activity-150-sessions"}}) {
        Scene scene(past);
        ActivityView activity(*scene.controller, *scene.history);
        layOut(activity, QSize(800, 1000));
        visit(name, activity);
    }
}

void mainWindows(const ViewScenes::Visitor& visit) {
    for (const char* pane : {"overview", "activity"}) {
        Scene scene;
        scene.controller->start(2);
        MainWindow window(*scene.controller, *scene.history, scene.settings);
        // The string is both the key of the pane and the end of the scene name.
        window.showPane(pane);
        layOut(window, QSize(980, 780));
        visit(QString("main-") + pane, window);
    }
}

// The settings window as the program makes it, with or without a global key and a tray to offer.
struct SettingsScene {
    // The defaults describe a desktop that can do everything. Each argument takes one ability
    // away, and being positional, a later one needs the earlier ones spelled out.
    explicit SettingsScene(bool canHoldShortcut = true, bool trayHost = true, bool reportsFullScreen = true,
                           bool screenSleepsApart = true) {
        SettingsWindow::Hooks hooks;
        hooks.shortcuts = {{"off", "None"}, {"ctrlOptCmdT", "Ctrl+Alt+Super+T"}, {"ctrlOptT", "Ctrl+Alt+T"}};
        hooks.canHoldShortcut = canHoldShortcut;
        hooks.toggleKeyHint = ToggleKeyBinding::hint(
            QStringLiteral("sway"),
            {KeyCombination::Control | KeyCombination::Alt | KeyCombination::Super, 't'});
        hooks.trayHost = trayHost;
        hooks.reportsFullScreen = reportsFullScreen;
        hooks.screenSleepsApart = screenSleepsApart;
        window = std::make_unique<SettingsWindow>(controller, settings, login, hooks);
    }
    void show(int tab) {
        // The tab is chosen before the layout, so the window takes its size with that page
        // current.
        window->tabs()->setCurrentIndex(tab);
        layOut(*window);
    }

    // Must come first, since the two references below bind to its members. The window comes last
    // and is destroyed before everything it uses.
    Scene scene;
    SettingsStore& settings = scene.settings;
    AwakeController& controller = *scene.controller;
    NoLoginItem login;
    std::unique_ptr<SettingsWindow> window;
};

void settingsWindows(const ViewScenes::Visitor& visit) {
    {
        // Both tabs are visited on one window. The blocks that follow each make their own, so no
        // changed setting carries over.
        SettingsScene s;
        s.show(0);
        visit("settings-general", *s.window);
        s.show(1);
        visit("settings-heat", *s.window);
    }
    {
        SettingsScene s(false);
        s.show(0);
        visit("settings-general-no-global-key", *s.window);
    }
    {
        SettingsScene s(true, false);
        s.show(0);
        visit("settings-general-no-tray", *s.window);
    }
    {
        SettingsScene s(true, true, false);
        s.show(0);
        visit("settings-general-no-full-screen", *s.window);
    }
    {
        SettingsScene s(true, true, true, false);
        s.show(0);
        visit("settings-general-screen-stays-on", *s.window);
    }
    {
        SettingsScene s;
        // Changed before the Heat tab is shown, so the scene shows the guard off with a
        // sensitivity still chosen.
        s.controller.setHeatGuard(false);
        s.controller.setSensitivity(HeatSensitivity::Cautious);
        s.show(1);
        visit("settings-heat-guard-off", *s.window);
    }
}

void commands(const ViewScenes::Visitor& visit) {
    SettingsScene s;
    s.show(0);
    // The button is found by its accessible name. The dialog is looked up after click() returns,
    // so this relies on the dialog not running an event loop of its own.
    for (QAbstractButton* button : s.window->findChildren<QAbstractButton*>())
        if (button->accessibleName() == SettingsText::showCommands())
            button->click();
    if (auto* dialog = s.window->findChild<QDialog*>()) {
        // Passing its own size keeps the dialog as the program sized it, where the default would
        // call adjustSize().
        layOut(*dialog, dialog->size());
        visit("commands", *dialog);
    }
}

void welcome(const ViewScenes::Visitor& visit) {
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath("settings.json"));
    WelcomeWindow welcome(settings);
    welcome.show();
    layOut(*welcome.window(), welcome.window()->size());
    visit("welcome", *welcome.window());
}

void huds(const ViewScenes::Visitor& visit) {
    // A fixed time, so the text does not depend on when the scenes are made. Eight hours later is
    // 17:30.
    const QDateTime now(QDate(2025, 3, 14), QTime(9, 30));
    ToggleHudPanel panel(true);
    panel.setContent(true, ToggleHudRules::detail(true, now.addSecs(8 * 3600), now),
                     AwakeLevel::ScreenAndSystem);
    layOut(panel, panel.size());
    visit("hud-on", panel);
    // std::nullopt stands for no end time. The same panel is reused and laid out again, since its
    // size may change with the text.
    panel.setContent(true, ToggleHudRules::detail(true, std::nullopt, now), AwakeLevel::ScreenAndSystem);
    layOut(panel, panel.size());
    visit("hud-until-stopped", panel);
    panel.setContent(false, ToggleHudRules::detail(false, std::nullopt, now), AwakeLevel::Off);
    layOut(panel, panel.size());
    visit("hud-off", panel);
}

using Group = void (*)(const ViewScenes::Visitor&);
// The names are what groups() lists and visit() accepts, so a new group needs only its function
// and an entry here.
const std::pair<const char*, Group> allGroups[] = {
    {"panel", panels},
    {"overview", overviews},
    {"activity", activities},
    {"main_window", mainWindows},
    {"settings", settingsWindows},
    {"commands", commands},
    {"welcome", welcome},
    {"hud", huds},
};

} // namespace

namespace ViewScenes {

QStringList groups() {
    QStringList names;
    for (const auto& [name, group] : allGroups)
        names << QString::fromLatin1(name);
    return names;
}

// A name that is not in the table calls no visitor and reports nothing.
void visit(const QString& group, const Visitor& visitor) {
    for (const auto& [name, function] : allGroups)
        if (group == QLatin1String(name))
            function(visitor);
}

} // namespace ViewScenes
