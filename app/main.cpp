#include "CommandLine.h"
#include "DisplayPlatform.h"
#include "GlowmereApp.h"
#include "RunVerb.h"
#include "SingleInstance.h"
#include "UnixSignals.h"
#include "VerbClient.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <optional>

#include <vector>

namespace {

int usage(const CommandLine::Usage& usage) {
    if (usage.error.isEmpty()) {
        QTextStream(stdout) << CommandLine::usageText();
        return 0;
    }
    QTextStream(stderr) << "glowmere: " << usage.error << "\n\n" << CommandLine::usageText();
    return 2;
}

int handOver(SingleInstance& instance, const CommandLine::Launch& launch) {
    // A quiet start (at login, for a verb) wants the one running, not its window.
    if (launch.quiet() && launch.urls.isEmpty())
        return 0;
    return instance.handOver(launch.urls) ? 0 : 1;
}

// Hands `launch` to a Glowmere that already serves the session, without a display, on a connection
// of its own that is closed before the core application goes; nothing when none serves yet.
std::optional<int> handOverToRunning(const CommandLine::Launch& launch) {
    const QString connectionName = QStringLiteral("glowmere-hand-over");
    std::optional<int> result;
    {
        const QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        if (bus.isConnected() && SingleInstance::isServing(bus)) {
            SingleInstance running(bus);
            result = handOver(running, launch);
        }
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return result;
}

// A start of the program: opens the display (or none, falling back to offscreen), hands over to the
// running Glowmere or becomes the instance, sets up, serves the session and runs until quit.
int launchProgram(int argc, char** argv, const CommandLine::Launch& launch) {
    // "-platform" rather than QT_QPA_PLATFORM, so that programs started from here are not told.
    const QByteArray platforms = displayPlatforms().toLocal8Bit();
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1,
                     {const_cast<char*>("-platform"), const_cast<char*>(platforms.data())});
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    QApplication::setApplicationName(QStringLiteral("Glowmere"));
    QApplication::setDesktopFileName(QStringLiteral("org.glowmere.Glowmere"));
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance;
    const SingleInstance::Role role = instance.probe();
    if (role == SingleInstance::Role::Secondary)
        return handOver(instance, launch);

    GlowmereApp glowmere;
    glowmere.launch(launch.quiet());
    if (role == SingleInstance::Role::Primary) {
        glowmere.serveOn(QDBusConnection::sessionBus());
        // A Glowmere that knows no instance name serves the session already.
        if (!instance.claim())
            return handOver(instance, launch);
    }
    UnixSignals unixSignals;
    QObject::connect(&unixSignals, &UnixSignals::quitRequested, &app, &QCoreApplication::quit);
    QTimer::singleShot(0, &glowmere, [&glowmere, urls = launch.urls] { glowmere.openUrls(urls); });
    return app.exec();
}

} // namespace

// Verbs, `run` and hand-overs to a running Glowmere are plain bus clients on a core application:
// they never need a display. A start that may serve trades it for the widgets application before
// it opens its session bus connection, which Qt ties to the application it was opened under.
int main(int argc, char** argv) {
    CommandLine::Launch launch;
    {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Glowmere"));
        const CommandLine::Invocation invocation = CommandLine::parse(core.arguments().mid(1));
        if (const auto* verb = std::get_if<CommandLine::Verb>(&invocation))
            return runVerb(*verb);
        if (const auto* run = std::get_if<CommandLine::Run>(&invocation))
            return runCommand(*run);
        if (const auto* help = std::get_if<CommandLine::Usage>(&invocation))
            return usage(*help);
        launch = std::get<CommandLine::Launch>(invocation);
        if (const std::optional<int> handedOver = handOverToRunning(launch))
            return *handedOver;
    }
    return launchProgram(argc, argv, launch);
}
