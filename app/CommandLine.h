#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the command line asks of this process.
namespace CommandLine {

// Run the program (or bring the running one forward), then handle these glowmere:// URLs in order.
// `atLogin`: started by the desktop at login (`--login`, the autostart entry's command).
// `background`: started for a verb or a bus call (`--background`), which wants an answer, not a window.
struct Launch {
    QStringList urls;
    bool atLogin = false;
    bool background = false;

    // A quiet start opens no main window and, when one runs already, leaves it where it is.
    bool quiet() const { return atLogin || background; }
};

// One of the automation verbs, answered with the status line. `toggle` is the global shortcut's
// action, for compositors and window managers that bind keys to commands.
struct Verb {
    enum class Kind { KeepAwake, KeepAwakeWhile, LetSleep, Toggle, Status };
    Kind kind;
    double hours = 12;
    qint64 pid = 0; // KeepAwakeWhile
};

// Run `command` in this terminal, keeping the computer awake while it runs (`glowmere run`).
struct Run {
    std::optional<bool> keepScreenOn; // --screen on|off
    QStringList command;
};

// Print the usage text; an error message means the arguments were wrong.
struct Usage {
    QString error;
};

using Invocation = std::variant<Launch, Verb, Run, Usage>;

// `arguments` without the program name.
Invocation parse(const QStringList& arguments);

QString usageText();

} // namespace CommandLine
