#include "CommandLine.h"
#include "DisplayPlatform.h"
#include "GlowmereApp.h"
#include "RunVerb.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "UnixSignals.h"
#include "VerbClient.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <memory>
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

// The instance: opens the display (or none), sets up, serves the session and runs until quit.
int serve(int argc, char** argv, const CommandLine::Launch& launch, SingleInstance& instance,
          SingleInstance::Role role) {
    // "-platform" rather than QT_QPA_PLATFORM, so that programs started from here are not told.
    const QByteArray platforms = displayPlatforms().toLocal8Bit();
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1,
                     {const_cast<char*>("-platform"), const_cast<char*>(platforms.data())});
    int count = int(arguments.size());
    arguments.push_back(nullptr); // argv[argc], as the C runtime gives it
    QApplication app(count, arguments.data());
    QApplication::setDesktopFileName(QStringLiteral("org.glowmere.Glowmere"));
    QApplication::setQuitOnLastWindowClosed(false);
    Translations::install(app);

    GlowmereApp glowmere;
    glowmere.launch(launch.quiet());
    if (role == SingleInstance::Role::Primary) {
        glowmere.serveOn(QDBusConnection::sessionBus());
        // A Glowmere that knows no instance name serves the session already.
        if (!instance.claim())
            return handOver(instance, launch);
    }
    UnixSignals unixSignals;
    QObject::connect(&unixSignals, &UnixSignals::quitRequested, &glowmere, &GlowmereApp::quit);
    QTimer::singleShot(0, &glowmere, [&glowmere, urls = launch.urls] { glowmere.openUrls(urls); });
    return app.exec();
}

} // namespace

// Verbs, URLs for the running Glowmere and the decision which process serves the session all run
// on a plain core application: they need the session bus, never a display. Only the process that
// serves trades it for the widgets application, keeping its bus connection and the names it holds.
int main(int argc, char** argv) {
    auto core = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Glowmere"));
    Translations::install(*core);

    const CommandLine::Invocation invocation = CommandLine::parse(core->arguments().mid(1));
    if (const auto* verb = std::get_if<CommandLine::Verb>(&invocation))
        return runVerb(*verb);
    if (const auto* run = std::get_if<CommandLine::Run>(&invocation))
        return runCommand(*run);
    if (const auto* help = std::get_if<CommandLine::Usage>(&invocation))
        return usage(*help);

    const auto& launch = std::get<CommandLine::Launch>(invocation);
    SingleInstance instance;
    const SingleInstance::Role role = instance.probe();
    if (role == SingleInstance::Role::Secondary)
        return handOver(instance, launch);
    // The bus connection holds incoming calls until the event loop first runs; let it run here, so
    // that the connection delivers once the widgets application has taken over.
    QCoreApplication::processEvents();
    core.reset();
    return serve(argc, argv, launch, instance, role);
}
