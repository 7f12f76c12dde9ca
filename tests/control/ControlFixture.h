#pragma once

#include "AwakeController.h"
#include "Fakes.h"
#include "SettingsStore.h"
#include "TempXdg.h"
#include "WindowCommands.h"

#include <QStringList>

// Records each window command as a line: "activate", "showMainWindow activity",
// "showToggleConfirmation on", ...
class RecordingWindowCommands : public WindowCommands {
public:
    void activate() override { calls << QStringLiteral("activate"); }
    void showWelcome() override { calls << QStringLiteral("showWelcome"); }
    void openSettings() override { calls << QStringLiteral("openSettings"); }
    void showMainWindow(const std::optional<QString>& pane) override {
        calls << (pane ? QStringLiteral("showMainWindow ") + *pane : QStringLiteral("showMainWindow"));
    }
    void showToggleConfirmation(const AwakeController& controller) override {
        calls << (controller.isActive() ? QStringLiteral("showToggleConfirmation on")
                                        : QStringLiteral("showToggleConfirmation off"));
    }

    QStringList calls;
};

// A real controller on fake ports (clock at 9:30 AM, settings in a temporary folder) and
// recording windows.
struct ControllerFixture : FakePorts {
    // The session lines the controller logged ("event started until 5:30 PM", "event stopped"),
    // without its level lines.
    QStringList sessionLines() const {
        QStringList lines = record.lines;
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("event level:")); });
        return lines;
    }
    // When the running session ends, as hours from now; nothing for a session without end.
    std::optional<double> hoursLeft() const {
        const std::optional<QDateTime> end = controller.endDate();
        return end ? std::optional(clock.now().secsTo(*end) / 3600.0) : std::nullopt;
    }

    TempXdg xdg;
    SettingsStore settings{xdg.configHome() + QStringLiteral("/Glowmere/settings.json")};
    AwakeController controller{settings, ports()};
    RecordingWindowCommands windows;
};
