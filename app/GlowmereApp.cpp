#include "GlowmereApp.h"

#include "AwakeController.h"
#include "DataDirectory.h"
#include "DesktopHotKeys.h"
#include "DesktopWindowCommands.h"
#include "HeadlessWindowCommands.h"
#include "URLCommand.h"

#include <QGuiApplication>

GlowmereApp::GlowmereApp(QObject* parent)
    : QObject(parent)
    , m_settings(SettingsStore::defaultFilePath())
    , m_log(dataDirectory() + QStringLiteral("/glowmere.log"), m_clock)
    , m_status(dataDirectory() + QStringLiteral("/status.json"), m_clock)
    , m_recorder(m_log, m_status)
    , m_history(m_log.filePath(), m_clock)
    , m_thermalWatcher(m_power.thermal()) {
    // The history has read the file; from here on it takes each line as the log appends it,
    // including those the controller writes while it resumes a session.
    connect(&m_log, &Log::lineAppended, &m_history, &History::ingest);
    History::setShared(&m_history);

    m_controller = std::make_unique<AwakeController>(
        m_settings, EnginePorts{m_clock, m_power, m_inhibitors, m_notifications, m_ticker, m_recorder});
    AwakeController::setShared(m_controller.get());

    connect(&m_thermalWatcher, &ThermalWatcher::thermalStateChanged, m_controller.get(),
            &AwakeController::tick);
    m_thermalWatcher.start();

    const QString platform = QGuiApplication::platformName();
    const bool hasDisplay = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    m_windows = hasDisplay ? std::unique_ptr<WindowCommands>(std::make_unique<DesktopWindowCommands>())
                           : std::make_unique<HeadlessWindowCommands>();
    m_automation = std::make_unique<AutomationService>(*m_controller, *m_windows);

    // Launch step: the stored global shortcut.
    m_hotKeys = makeDesktopHotKeys();
    HotKeyCenter::install(m_hotKeys.get(), [this] { HotKeyCenter::toggle(*m_controller, *m_windows); });
    HotKeyCenter::apply(currentGlobalShortcut(m_settings));
}

GlowmereApp::~GlowmereApp() {
    HotKeyCenter::install(nullptr, {});
    AwakeController::setShared(nullptr);
    History::setShared(nullptr);
}

void GlowmereApp::serveOn(QDBusConnection bus) {
    m_automation->registerObject(bus);
}

void GlowmereApp::openUrls(const QStringList& urls) {
    for (const QString& url : urls)
        URLCommand::handle(url, *m_controller, *m_windows);
}
