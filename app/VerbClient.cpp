/*
 * Runs one command-line verb as one D-Bus call. runVerb() has reachGlowmere() make sure that a
 * process serves, with startInBackground() launching one if need be; call() then picks the method,
 * and the reply is awaited and printed. Failures go to stderr with exit code 1, which leaves
 * stdout to the answer.
 */
#include "VerbClient.h"

#include "AutomationService.h"
#include "GlowmereProxy.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTextStream>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 15s;

// Starts a quiet Glowmere detached, unless another start is under way, and waits until one serves.
bool startInBackground(QDBusConnection& bus) {
    // A start under way holds the instance name already; another process would only wait behind
    // it.
    if (!SingleInstance::isStarting(bus)) {
        // The program outlives this command: it must not hold on to the caller's terminal or pipes.
        QProcess program;
        program.setProgram(QCoreApplication::applicationFilePath());
        program.setArguments({QStringLiteral("--background")});
        program.setStandardInputFile(QProcess::nullDevice());
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        if (!program.startDetached())
            return false;
    }
    // A launch that succeeded does not mean that the program serves yet. This wait watches the
    // service name alone, so a program that dies early is noticed only when the timeout has
    // passed.
    return SingleInstance::awaitServing(bus, QDeadlineTimer(startTimeout));
}

QDBusPendingReply<QString> call(GlowmereProxy& glowmere, const CommandLine::Verb& verb) {
    switch (verb.kind) {
    case CommandLine::Verb::Kind::KeepAwake:
        return glowmere.KeepAwake(verb.hours);
    case CommandLine::Verb::Kind::KeepAwakeWhile:
        return glowmere.KeepAwakeWhile(static_cast<uint>(verb.pid));
    case CommandLine::Verb::Kind::LetSleep:
        return glowmere.LetSleep();
    case CommandLine::Verb::Kind::Toggle:
        return glowmere.Toggle();
    case CommandLine::Verb::Kind::Status:
        return glowmere.GetStatus();
    }
    // Reached only with a value outside the enum; without a default case, compilers can warn of a
    // kind left out above.
    return glowmere.GetStatus();
}

} // namespace

bool reachGlowmere(QDBusConnection& bus) {
    QTextStream err(stderr);
    if (!bus.isConnected() || !bus.interface()) {
        err << "glowmere: no session bus to reach Glowmere through\n";
        return false;
    }
    if (!SingleInstance::isServing(bus) && !startInBackground(bus)) {
        err << "glowmere: could not start Glowmere\n";
        return false;
    }
    return true;
}

int runVerb(const CommandLine::Verb& verb, QDBusConnection bus) {
    if (!reachGlowmere(bus))
        return 1;
    QTextStream err(stderr);
    GlowmereProxy glowmere(AutomationService::busName, AutomationService::objectPath, bus);
    QDBusPendingReply<QString> reply = call(glowmere, verb);
    reply.waitForFinished();
    if (reply.isError()) {
        err << "glowmere: " << reply.error().message() << '\n';
        return 1;
    }
    QTextStream(stdout) << reply.value() << '\n';
    return 0;
}
