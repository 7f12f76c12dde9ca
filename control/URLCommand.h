#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

class AwakeController;
class WindowCommands;

// Commands given as glowmere:// URLs: {scheme}://{command}?{name}={value}&...
//
// The command is the URL's host exactly as written (percent-encoding kept, case-sensitive); the
// parameters are its query items, percent-decoded ('+' stays '+'), and the first item of a name
// is the only one consulted. The scheme, user, port, path and fragment are ignored. A text that is
// not a URI reference as RFC 3986 defines it has neither host nor query. Nothing is answered to
// the caller; an unknown command, or none, only ticks the controller.
//
// Nothing taken from a URL reaches a shell, a file path or a format string.
namespace URLCommand {

// "start": a session of `hours`, passed on unchanged (not above 0: until stopped).
struct Start {
    double hours;
    bool operator==(const Start&) const = default;
};
// "start" with "pid": keep awake while that process runs. A "pid" that is not a process id makes
// the command a Tick, leaving the session alone.
struct StartWhile {
    qint64 pid;
    bool operator==(const StartWhile&) const = default;
};
// "stop"
struct Stop {
    bool operator==(const Stop&) const = default;
};
// "toggle": the global shortcut's action.
struct Toggle {
    bool operator==(const Toggle&) const = default;
};
// "welcome"
struct Welcome {
    bool operator==(const Welcome&) const = default;
};
// "preferences"
struct Preferences {
    bool operator==(const Preferences&) const = default;
};
// "open": the main window, switched to `pane` when given.
struct Open {
    std::optional<QString> pane;
    bool operator==(const Open&) const = default;
};
// "settings": each setting is changed only when given, the screen before the heat guard.
struct Settings {
    std::optional<bool> keepScreenOn;
    std::optional<bool> heatGuard;
    bool operator==(const Settings&) const = default;
};
// Any other command, or none.
struct Tick {
    bool operator==(const Tick&) const = default;
};

using Command = std::variant<Start, StartWhile, Stop, Toggle, Welcome, Preferences, Open, Settings, Tick>;

// "hours" when missing, without a value or not a number.
inline constexpr double fallbackHours = 12;

// What `url` asks for. Pure: any text gives a command.
Command parse(QStringView url);

// A process id as the kernel gives one: digits only, a positive 32-bit number. Also read from the
// command line.
std::optional<qint64> processIdFrom(QStringView text);

// Runs `command` on the controller and the windows. Main thread only.
void execute(const Command& command, AwakeController& controller, WindowCommands& windows);

// parse, then execute.
void handle(QStringView url, AwakeController& controller, WindowCommands& windows);

} // namespace URLCommand
