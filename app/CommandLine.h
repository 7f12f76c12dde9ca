#pragma once

#include <QString>
#include <QStringList>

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

// One of the automation verbs, answered with the status line.
struct Verb {
    enum class Kind { KeepAwake, LetSleep, Status };
    Kind kind;
    double hours = 12;
};

// Print the usage text; an error message means the arguments were wrong.
struct Usage {
    QString error;
};

using Invocation = std::variant<Launch, Verb, Usage>;

// `arguments` without the program name.
Invocation parse(const QStringList& arguments);

QString usageText();

} // namespace CommandLine
