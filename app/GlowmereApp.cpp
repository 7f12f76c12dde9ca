/*
 * Puts the program together: the constructor builds the log, history, controller, windows,
 * automation service and hot keys, and connects them. launch() then applies the stored choices and
 * opens the windows, serveOn() puts the automation service on a bus, and openUrls() passes URLs
 * on. Without a display m_shell stays null and the window commands are headless ones, so code that
 * may run in both cases tests m_shell first. Many parts hold references to others, which is why
 * construction and teardown follow a fixed order.
 */
#include "GlowmereApp.h"

#include "AwakeController.h"
#include "DataDirectory.h"
#include "DesktopFullScreen.h"
#include "DesktopHotKeys.h"
#include "DesktopWindowCommands.h"
#include "HeadlessWindowCommands.h"
#include "LaunchPlan.h"
#include "MainWindow.h"
#include "MenuPanel.h"
#include "OnScreenViews.h"
#include "SettingsWindow.h"
#include "Shell.h"
#include "Temperature.h"
#include "ToggleKeyBinding.h"
#include "URLCommand.h"
#include "X11IdleTimers.h"

#include <QGuiApplication>

GlowmereApp::GlowmereApp(QObject* parent)
    : QObject(parent)
    , m_settings(SettingsStore::defaultFilePath())
    , m_log(dataDirectory() + QStringLiteral("/glowmere.log"), m_clock)
    , m_status(dataDirectory() + QStringLiteral("/status.json"), m_clock)
    , m_recorder(m_log, m_status)
    , m_history(m_log.filePath(), m_clock, History::Read::InBackground)
    , m_thermalWatcher(m_power.thermal()) {
    // The history has taken the file's bytes and reads them in the background, so that a full log does
    // not hold up the first answer; it takes each line the log appends from here on, including those the
    // controller writes while it resumes a session, and applies them after the file's.
    connect(&m_log, &Log::lineAppended, &m_history, &History::ingest);
    History::setShared(&m_history);

    m_fullScreen = makeDesktopFullScreenWatch();
    m_idleTimers = makeDesktopIdleTimers(m_inhibitors, [this] { return m_idleWatcher.ignoresInhibitors(); });
    // Where there are idle timers, they stand in for the plain inhibitors as the controller's
    // assertions; otherwise it gets the inhibitors directly. The cast gives both branches one
    // type.
    PowerAssertions& assertions = m_idleTimers ? static_cast<PowerAssertions&>(*m_idleTimers) : m_inhibitors;
    m_controller = std::make_unique<AwakeController>(
        m_settings, EnginePorts{m_clock, m_power, assertions, m_notifications, m_ticker, m_recorder,
                                m_processes, *m_fullScreen});
    AwakeController::setShared(m_controller.get());
    // The signal connected below tells only of later changes, so the first unit is set by hand.
    Temperature::setShownUnit(m_controller->temperatureUnit());
    connect(m_controller.get(), &AwakeController::temperatureUnitChanged, this,
            [this] { Temperature::setShownUnit(m_controller->temperatureUnit()); });

    connect(&m_thermalWatcher, &ThermalWatcher::thermalStateChanged, m_controller.get(),
            &AwakeController::tick);
    // Started after the connection, so that a state reported during the start already reaches the
    // controller.
    m_thermalWatcher.start();
    // Polling stands in for the kernel's thermal events only while the heat guard has a session to guard.
    const auto guard = [this] {
        m_thermalWatcher.setGuarding(m_controller->isActive() && m_controller->heatGuard());
    };
    connect(m_controller.get(), &AwakeController::isActiveChanged, this, guard);
    connect(m_controller.get(), &AwakeController::heatGuardChanged, this, guard);
    // A session resumed while the controller was being constructed became active before these
    // connections existed, so the first state is worked out here.
    guard();

    const QString platform = QGuiApplication::platformName();
    // These two platforms show nothing on a screen, so no shell is made for them.
    const bool hasDisplay = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    if (hasDisplay) {
        m_shell = std::make_unique<Shell>(*m_controller, m_settings, QDBusConnection::sessionBus());
        m_windows = std::make_unique<DesktopWindowCommands>(*m_shell);
        m_onScreenViews = std::make_unique<OnScreenViews>();
        connect(m_onScreenViews.get(), &OnScreenViews::anyShownChanged, m_controller.get(),
                &AwakeController::setReadingOnScreen);
    } else {
        m_windows = std::make_unique<HeadlessWindowCommands>();
    }
    m_automation = std::make_unique<AutomationService>(*m_controller, *m_windows);

    m_hotKeys = makeDesktopHotKeys();
    // The callback reads m_windows when the key is pressed, so the destructor has to uninstall it
    // before the windows go.
    HotKeyCenter::install(m_hotKeys.get(), [this] { HotKeyCenter::toggle(*m_controller, *m_windows); });

    if (m_shell) {
        // These calls only hand over callbacks; the windows and the panel are built when the shell
        // runs them. The callbacks capture `this`, so the shell must not outlive the members they
        // use.
        m_shell->setNotifier(
            [this](const QString& title, const QString& body) { m_notifications.post(title, body); });
        m_shell->setSettingsWindowFactory([this] { return makeSettingsWindow(); });
        m_shell->setMainWindowFactory([this] {
            auto* window = new MainWindow(*m_controller, m_history, m_settings);
            connect(window, &MainWindow::settingsRequested, m_shell.get(), &Shell::openSettings);
            return window;
        });
        m_shell->setPanelContent([this](QWidget* parent) {
            auto* panel = new MenuPanel(*m_controller, m_history, parent);
            panel->setScreenSleepsApart(!m_idleWatcher.screenFollowsSystem());
            connect(panel, &MenuPanel::openMainWindowRequested, m_shell.get(), [this] {
                m_shell->panel().close();
                m_shell->openMainWindow();
            });
            connect(panel, &MenuPanel::openSettingsRequested, m_shell.get(), [this] {
                m_shell->panel().close();
                m_shell->openSettings();
            });
            // Queued, so that the shell quits from the event loop once the panel's own handler has
            // returned, not in the middle of it.
            connect(panel, &MenuPanel::quitRequested, m_shell.get(), &Shell::quit, Qt::QueuedConnection);
            return panel;
        });
    }
}

void GlowmereApp::quit() {
    if (m_shell)
        m_shell->quit();
    else
        QCoreApplication::quit();
}

QWidget* GlowmereApp::makeSettingsWindow() {
    SettingsWindow::Hooks hooks;
    // m_shell is used without a test because this method is reached through the factory, which is
    // set only when there is a shell.
    hooks.applyPresence = [this](AppPresence presence) { m_shell->applyPresence(presence); };
    hooks.trayHost = m_shell->trayHost();
    for (GlobalShortcut shortcut : allGlobalShortcuts)
        hooks.shortcuts.emplace_back(rawValue(shortcut), label(shortcut));
    hooks.canHoldShortcut = HotKeyCenter::canRegister();
    // A shortcut without keys, as when it is switched off, still needs keys for the hint, so
    // CtrlOptCmdT's are shown. The fallback is evaluated on each call, so that shortcut must
    // always have a combination.
    const KeyCombination keys = keyCombination(currentGlobalShortcut(m_settings))
                                    .value_or(*keyCombination(GlobalShortcut::CtrlOptCmdT));
    hooks.toggleKeyHint = ToggleKeyBinding::hint(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), keys);
    // A raw value that names no known shortcut turns the hot key off.
    hooks.applyShortcut = [](const QString& raw) {
        HotKeyCenter::apply(globalShortcutFromRaw(raw).value_or(GlobalShortcut::Off));
    };
    hooks.requestNotificationPermission = [this] { m_notifications.requestPermission(); };
    hooks.reportsFullScreen = m_fullScreen->canTell();
    hooks.screenSleepsApart = !m_idleWatcher.screenFollowsSystem();
    return new SettingsWindow(*m_controller, m_settings, m_autostart, std::move(hooks));
}

void GlowmereApp::launch(bool quiet) {
    // The presence is applied before the windows open, so that they appear under the right choice
    // from the start. The hot key is applied without a shell as well.
    const LaunchPlan plan = planLaunch(m_settings, quiet);
    if (m_shell)
        m_shell->applyPresence(plan.presence);
    HotKeyCenter::apply(currentGlobalShortcut(m_settings));
    if (m_shell)
        m_shell->openLaunchWindows(plan);
}

GlowmereApp::~GlowmereApp() {
    // Takes down users before what they use: the hot key's callback needs the windows and the
    // controller, the automation service holds references to both, and the window commands refer
    // to the shell. The shared pointers are cleared last, while the objects behind them still
    // exist.
    HotKeyCenter::install(nullptr, {});
    m_automation.reset();
    m_windows.reset();
    m_shell.reset();
    AwakeController::setShared(nullptr);
    History::setShared(nullptr);
}

void GlowmereApp::serveOn(QDBusConnection bus) {
    // Kept apart from the constructor, so the service is complete before a caller on the bus can
    // reach it.
    m_automation->registerObject(bus);
}

void GlowmereApp::openUrls(const QStringList& urls) {
    // URLs act on the same controller and window commands as the hot key and the automation
    // service, so they work without a display too.
    for (const QString& url : urls)
        URLCommand::handle(url, *m_controller, *m_windows);
}
