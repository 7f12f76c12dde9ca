#include "VerbClient.h"

#include "AutomationService.h"
#include "GlowmereProxy.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 15s;

bool isRunning(const QDBusConnection& bus) {
    return bus.interface()->isServiceRegistered(AutomationService::busName).value();
}

// Starts `glowmere` detached and waits until it owns its bus name.
bool startInBackground(QDBusConnection& bus) {
    QDBusServiceWatcher watcher(AutomationService::busName, bus, QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(startTimeout, &loop, &QEventLoop::quit);
    // The program outlives this command: it must not hold on to the caller's terminal or pipes.
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setStandardInputFile(QProcess::nullDevice());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    if (!program.startDetached())
        return false;
    if (!isRunning(bus))
        loop.exec();
    return isRunning(bus);
}

QDBusPendingReply<QString> call(GlowmereProxy& glowmere, const CommandLine::Verb& verb) {
    switch (verb.kind) {
    case CommandLine::Verb::Kind::KeepAwake:
        return glowmere.KeepAwake(verb.hours);
    case CommandLine::Verb::Kind::KeepAwakeWhile:
        return glowmere.KeepAwakeWhile(static_cast<uint>(verb.pid));
    case CommandLine::Verb::Kind::LetSleep:
        return glowmere.LetSleep();
    case CommandLine::Verb::Kind::Status:
        return glowmere.GetStatus();
    }
    return glowmere.GetStatus();
}

} // namespace

bool reachGlowmere(QDBusConnection& bus) {
    QTextStream err(stderr);
    if (!bus.isConnected() || !bus.interface()) {
        err << "glowmere: no session bus to reach Glowmere through\n";
        return false;
    }
    if (!isRunning(bus) && !startInBackground(bus)) {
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
