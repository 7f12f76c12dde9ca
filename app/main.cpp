#include "CommandLine.h"
#include "GlowmereApp.h"
#include "RunVerb.h"
#include "SingleInstance.h"
#include "UnixSignals.h"
#include "VerbClient.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>

namespace {

// Without a display the program still keeps a headless machine awake.
void chooseOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int usage(const CommandLine::Usage& usage) {
    if (usage.error.isEmpty()) {
        QTextStream(stdout) << CommandLine::usageText();
        return 0;
    }
    QTextStream(stderr) << "glowmere: " << usage.error << "\n\n" << CommandLine::usageText();
    return 2;
}

int launch(QApplication& app, const CommandLine::Launch& launch) {
    SingleInstance instance;
    const auto handOver = [&] {
        // At login the one already running is all the desktop wants; it should not come forward.
        if (launch.atLogin && launch.urls.isEmpty())
            return 0;
        return instance.handOver(launch.urls) ? 0 : 1;
    };
    const SingleInstance::Role role = instance.probe();
    if (role == SingleInstance::Role::Secondary)
        return handOver();

    GlowmereApp glowmere;
    glowmere.launch(launch.atLogin);
    if (role == SingleInstance::Role::Primary) {
        glowmere.serveOn(QDBusConnection::sessionBus());
        // Another start won the name while this one set up: it serves the session.
        if (!instance.claim())
            return handOver();
    }
    UnixSignals unixSignals;
    QObject::connect(&unixSignals, &UnixSignals::quitRequested, &app, &QCoreApplication::quit);
    QTimer::singleShot(0, &glowmere, [&glowmere, urls = launch.urls] { glowmere.openUrls(urls); });
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    chooseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glowmere"));
    QApplication::setDesktopFileName(QStringLiteral("org.glowmere.Glowmere"));
    QApplication::setQuitOnLastWindowClosed(false);

    const CommandLine::Invocation invocation = CommandLine::parse(app.arguments().mid(1));
    if (const auto* verb = std::get_if<CommandLine::Verb>(&invocation))
        return runVerb(*verb);
    if (const auto* run = std::get_if<CommandLine::Run>(&invocation))
        return runCommand(*run);
    if (const auto* help = std::get_if<CommandLine::Usage>(&invocation))
        return usage(*help);
    return launch(app, std::get<CommandLine::Launch>(invocation));
}
