/*
 * Turns the argument list into one of four requests: a launch, a verb, a command to run, or the
 * usage text. parse() looks at the first argument for a verb and hands the rest to that verb's
 * helper; without a verb, the arguments are read as launch flags and URLs. Nothing is carried out
 * here, and wrong input comes back as a Usage with a message instead of being reported on the
 * spot. The helpers keep no state between calls.
 */
#include "CommandLine.h"

#include "Intents.h"
#include "URLCommand.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace {

// Gives the free functions a tr() in the "CommandLine" context, the same one the table in
// usageText() is marked with.
class CommandLineTr {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

bool isGlowmereUrl(const QString& argument) {
    return argument.startsWith(QLatin1String("glowmere:"), Qt::CaseInsensitive);
}

// "--while-pid PID", after the verb.
CommandLine::Invocation keepAwakeWhile(const QStringList& rest) {
    // `rest` still begins with the option itself, so two entries mean the option and one value.
    if (rest.size() != 2)
        return CommandLine::Usage{CommandLineTr::tr("--while-pid takes one process id")};
    const std::optional<qint64> pid = URLCommand::processIdFrom(rest[1]);
    if (!pid)
        return CommandLine::Usage{CommandLineTr::tr("not a process id: %1").arg(rest[1])};
    return CommandLine::Verb{CommandLine::Verb::Kind::KeepAwakeWhile, 0, *pid};
}

CommandLine::Invocation run(QStringList rest) {
    CommandLine::Run run;
    if (!rest.isEmpty() && rest.first() == QLatin1String("--screen")) {
        // value(1) is an empty string when nothing follows, so a bare "--screen" ends in the usage
        // error below instead of reading past the list.
        const QString value = rest.value(1);
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            return CommandLine::Usage{CommandLineTr::tr("--screen takes on or off")};
        run.keepScreenOn = value == QLatin1String("on");
        rest = rest.mid(2);
    }
    // "--" ends the options, which lets a command begin with a dash. Only this first one is
    // dropped; a later "--" belongs to the command and is passed on with it.
    if (!rest.isEmpty() && rest.first() == QLatin1String("--"))
        rest.removeFirst();
    else if (!rest.isEmpty() && rest.first().startsWith(u'-'))
        return CommandLine::Usage{CommandLineTr::tr("unknown option of run: %1").arg(rest.first())};
    if (rest.isEmpty())
        return CommandLine::Usage{CommandLineTr::tr("run needs a command to run")};
    run.command = rest;
    return run;
}

CommandLine::Invocation keepAwake(const QStringList& rest) {
    if (!rest.isEmpty() && rest.first() == QLatin1String("--while-pid"))
        return keepAwakeWhile(rest);
    if (rest.isEmpty())
        return CommandLine::Verb{CommandLine::Verb::Kind::KeepAwake, Intents::defaultKeepAwakeHours};
    if (rest.size() > 1)
        return CommandLine::Usage{CommandLineTr::tr("keep-awake takes at most one number of hours")};
    bool ok = false;
    const double hours = rest.first().toDouble(&ok);
    if (!ok || !std::isfinite(hours))
        return CommandLine::Usage{CommandLineTr::tr("not a number of hours: %1").arg(rest.first())};
    return CommandLine::Verb{CommandLine::Verb::Kind::KeepAwake, hours};
}

CommandLine::Invocation withoutArguments(CommandLine::Verb::Kind kind, const QString& verb,
                                         const QStringList& rest) {
    if (!rest.isEmpty())
        return CommandLine::Usage{CommandLineTr::tr("%1 takes no arguments").arg(verb)};
    // The hours and the process id keep their defaults, 12 and 0; they mean nothing for these
    // verbs.
    return CommandLine::Verb{kind};
}

} // namespace

CommandLine::Invocation CommandLine::parse(const QStringList& arguments) {
    if (arguments.isEmpty())
        return Launch{};
    const QString& first = arguments.first();
    const QStringList rest = arguments.mid(1);
    // A verb counts only in first place: "toggle" is one, but "--login toggle" falls through to
    // the loop below, where "toggle" is an unknown argument.
    if (first == QLatin1String("keep-awake"))
        return keepAwake(rest);
    if (first == QLatin1String("run"))
        return run(rest);
    if (first == QLatin1String("let-sleep"))
        return withoutArguments(Verb::Kind::LetSleep, first, rest);
    if (first == QLatin1String("toggle"))
        return withoutArguments(Verb::Kind::Toggle, first, rest);
    if (first == QLatin1String("status"))
        return withoutArguments(Verb::Kind::Status, first, rest);
    // The empty error marks help that was asked for, as opposed to wrong arguments.
    if (first == QLatin1String("-h") || first == QLatin1String("--help") || first == QLatin1String("help"))
        return Usage{};

    // Flags and URLs may be mixed in any order, and the URLs keep theirs. One unknown argument
    // gives up the whole launch, including the URLs already collected.
    Launch launch;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--login"))
            launch.atLogin = true;
        else if (argument == QLatin1String("--background"))
            launch.background = true;
        else if (isGlowmereUrl(argument))
            launch.urls << argument;
        else
            return Usage{CommandLineTr::tr("unknown command or argument: %1").arg(argument)};
    }
    return launch;
}

QString CommandLine::usageText() {
    // The syntax stays as typed in every language; only what it does is translated.
    struct Line {
        const char* syntax;
        const char* meaning;
    };
    // The macro only marks the text for the translators. The lookup happens in the loop below, so
    // the static table holds no language and each call uses the current one.
    static const Line lines[] = {
        {"glowmere", QT_TRANSLATE_NOOP("CommandLine", "start Glowmere, or bring the running one forward")},
        {"glowmere --login",
         QT_TRANSLATE_NOOP("CommandLine", "start Glowmere quietly, as the desktop does at login")},
        {"glowmere --background",
         QT_TRANSLATE_NOOP("CommandLine", "start Glowmere without opening its window")},
        {"glowmere URL...",
         QT_TRANSLATE_NOOP("CommandLine", "handle glowmere:// URLs, e.g. 'glowmere://start?hours=2'")},
        {"glowmere keep-awake [HOURS]",
         QT_TRANSLATE_NOOP("CommandLine", "keep the computer awake (12 hours by default; 0: until stopped)")},
        {"glowmere keep-awake --while-pid PID",
         QT_TRANSLATE_NOOP("CommandLine", "keep the computer awake while process PID runs")},
        {"glowmere run [--screen on|off] -- COMMAND [ARGS...]",
         QT_TRANSLATE_NOOP("CommandLine", "run COMMAND here, keeping the computer awake while it runs")},
        {"glowmere let-sleep", QT_TRANSLATE_NOOP("CommandLine", "end the running session")},
        {"glowmere toggle",
         QT_TRANSLATE_NOOP("CommandLine",
                           "start a session, or end the running one, as the global shortcut does")},
        {"glowmere status", QT_TRANSLATE_NOOP("CommandLine", "print the current status")},
    };
    // With the indent the column is 30 wide. "glowmere keep-awake [HOURS]" has 27 characters, 29
    // with the indent, and is padded by one; "glowmere keep-awake --while-pid PID" comes to 37, so
    // its meaning starts on the next line after 30 spaces.
    constexpr qsizetype column = 28;
    QString text = CommandLineTr::tr("Usage:") + u'\n';
    for (const Line& line : lines) {
        const QString syntax = QLatin1String("  ") + QLatin1String(line.syntax);
        // A syntax too long for its column gets a line of its own.
        text += syntax.size() < column + 2 ? syntax.leftJustified(column + 2)
                                           : syntax + u'\n' + QString(column + 2, u' ');
        text += CommandLineTr::tr(line.meaning) + u'\n';
    }
    return text;
}
