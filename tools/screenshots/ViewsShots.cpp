// The menu panel, the overview, the activity pane and the main window in the states people meet: idle,
// a session just started, extended, until stopped, screen resting, cooling, a low battery, and histories
// from empty to a year long.
#include "Screenshots.h"

#include "ActivityView.h"
#include "AwakeController.h"
#include "Fakes.h"
#include "History.h"
#include "MainWindow.h"
#include "MenuPanel.h"
#include "OverviewView.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

enum class Past { Empty, Week, Year, Sessions150 };

// Log lines for the history before the clock's now, stamped in local time.
QStringList pastLines(Past past, const QDateTime& now) {
    QStringList lines;
    const auto stamp = [](const QDateTime& at) { return at.toString("yyyy-MM-dd HH:mm:ss "); };
    const auto day = [&](int daysAgo, int hour, int minutes, bool save, double peak) {
        const QDateTime start = QDateTime(now.date().addDays(-daysAgo), QTime(hour, 0));
        lines << stamp(start) + "event started until " +
                     start.addSecs(minutes * 60).time().toString("h:mm AP");
        for (int m = 0; m < minutes; m += 30) {
            const double temp = 31 + (peak - 31) * std::sin(3.14159 * m / minutes);
            lines << stamp(start.addSecs(m * 60)) +
                         QString("sample Awake (1h left) · battery 80% charging · %1°C · thermal normal")
                             .arg(temp, 0, 'f', 1);
        }
        if (save) {
            lines << stamp(start.addSecs(minutes * 30)) + "event heat guard: none -> screen";
            lines << stamp(start.addSecs(minutes * 30 + 720)) + "event heat guard: screen -> none";
        }
        lines << stamp(start.addSecs(minutes * 60)) +
                     (daysAgo % 3 ? "event time limit reached" : "event stopped");
    };
    switch (past) {
    case Past::Empty:
        break;
    case Past::Week:
        for (int d = 6; d >= 1; --d)
            day(d, 9 + d, 60 + d * 40, d == 2, 36 + d);
        break;
    case Past::Year:
        for (int d = 365; d >= 1; --d)
            day(d, 9, 240 + (d % 5) * 60, d % 12 == 0, 34 + d % 9);
        break;
    case Past::Sessions150:
        for (int d = 150; d >= 1; --d)
            day(d, 13, 45 + d % 7 * 20, false, 33);
        break;
    }
    // The last twelve hours of readings, for the chart.
    for (int m = 12 * 60; m > 0; m -= 20) {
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
        file.close();
        history = std::make_unique<History>(file.fileName(), fake.clock);
        fake.power.reading = {76, false, false, 245, 31.4, ThermalState::Nominal};
        controller = std::make_unique<AwakeController>(settings, fake.ports());
    }
    void heat(double tempC, ThermalState thermal = ThermalState::Nominal) {
        fake.power.reading.batteryTempC = tempC;
        fake.power.reading.thermal = thermal;
        controller->tick();
    }
    void battery(int percent) {
        fake.power.reading.batteryPercent = percent;
        fake.power.reading.minutesToEmpty = percent * 3;
        controller->tick();
    }

    FakePorts fake;
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + "/settings.json"};
    std::unique_ptr<History> history;
    std::unique_ptr<AwakeController> controller;
};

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
         s.fake.processes.launch(4242, QStringLiteral("make"));
         s.controller->keepAwakeWhile(4242);
     }},
    {"screen-resting",
     [](Scene& s) {
         s.controller->start(8);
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
         s.controller->start(1);
         s.battery(20);
     }},
    {"battery-21",
     [](Scene& s) {
         s.controller->start(1);
         s.battery(21);
     }},
};

// The whole scrolling column of a pane, at `width`.
void saveColumn(Shots& shots, QScrollArea& area, const QString& name, int width) {
    area.resize(width, 800);
    area.show(); // lays the column out as the window would
    QApplication::processEvents();
    QWidget* column = area.widget();
    const int height =
        column->hasHeightForWidth() ? column->heightForWidth(width) : column->sizeHint().height();
    shots.save(*column, name, QSize(width, height));
}

} // namespace

GLOWMERE_SCREENSHOTS(panel) {
    for (const State& state : states) {
        Scene scene;
        state.setUp(scene);
        MenuPanel panel(*scene.controller, *scene.history);
        shots.save(panel, QString("panel-") + state.name, QSize(312, panel.sizeHint().height()));
    }
}

GLOWMERE_SCREENSHOTS(overview) {
    for (const State& state : states) {
        Scene scene;
        state.setUp(scene);
        OverviewView overview(*scene.controller, *scene.history);
        saveColumn(shots, overview, QString("overview-") + state.name, 800);
    }
    for (auto [past, name] :
         {std::pair{Past::Empty, "overview-empty-history"}, {Past::Year, "overview-year"}}) {
        Scene scene(past);
        OverviewView overview(*scene.controller, *scene.history);
        saveColumn(shots, overview, name, 800);
    }
}

GLOWMERE_SCREENSHOTS(activity) {
    for (auto [past, name] : {std::pair{Past::Empty, "activity-empty-history"},
                              {Past::Week, "activity-week"},
                              {Past::Year, "activity-year"},
                              {Past::Sessions150, "activity-150-sessions"}}) {
        Scene scene(past);
        ActivityView activity(*scene.controller, *scene.history);
        activity.resize(800, 1000);
        activity.show();
        QApplication::processEvents();
        shots.save(activity, name);
    }
}

GLOWMERE_SCREENSHOTS(main_window) {
    for (const char* pane : {"overview", "activity"}) {
        Scene scene;
        scene.controller->start(2);
        MainWindow window(*scene.controller, *scene.history, scene.settings);
        window.showPane(pane);
        window.resize(980, 780);
        window.show();
        QApplication::processEvents();
        shots.save(window, QString("main-") + pane);
    }
}
