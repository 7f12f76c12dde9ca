#include "Shell.h"

#include "AppIcon.h"
#include "AppMenus.h"
#include "AwakeController.h"
#include "TrayPresence.h"

#include <QApplication>
#include <QCloseEvent>

Shell::Shell(AwakeController& controller, SettingsStore& settings, QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
    , m_settings(settings)
    , m_tray(std::move(bus))
    , m_menuBarItem(controller, settings, m_tray)
    , m_panel({})
    , m_welcome(settings) {
    QApplication::setWindowIcon(appIcon());
    connect(&m_tray, &TrayItem::activated, &m_panel, &PanelWindow::toggle);
    // The menu request only ever opens the panel.
    connect(&m_tray, &TrayItem::contextMenuRequested, &m_panel, [this](QPoint point) {
        if (!m_panel.isVisible())
            m_panel.openAt(point);
    });
    // A session started with no tray to show it (by a verb, a URL, the hot key) shows in the taskbar.
    connect(&m_controller, &AwakeController::isActiveChanged, this, [this] {
        if (m_controller.isActive() && !m_mainWindow && keepsTaskbarEntry())
            openMainWindowMinimised();
    });
}

Shell::~Shell() {
    delete m_mainWindow;
    delete m_settingsWindow;
}

void Shell::setPanelContent(PanelWindow::ContentFactory factory) {
    m_panel.setContentFactory(std::move(factory));
}

void Shell::openLaunchWindows(const LaunchPlan& plan) {
    if (plan.showMainWindow)
        openMainWindow();
    else if (keepsTaskbarEntry())
        openMainWindowMinimised();
    if (plan.showWelcome)
        showWelcome();
}

void Shell::applyPresence(AppPresence chosen) {
    m_presence.apply(effectivePresence(chosen, trayHost()));
}

void Shell::openMainWindowMinimised() {
    // Straight into the taskbar, never in front for a moment: a session that a full-screen window
    // or a listed app started must not take the focus from it.
    if (QWidget* window = madeMainWindow())
        window->showMinimized();
}

bool Shell::keepsTaskbarEntry() const {
    return ::keepsTaskbarEntry(AppPresenceController::current(m_settings), trayHost(), m_controller.isActive());
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_mainWindow || event->type() != QEvent::Close || m_quitting || !keepsTaskbarEntry())
        return QObject::eventFilter(watched, event);
    // The taskbar entry is the way back where no tray shows Glowmere: minimise rather than close.
    event->ignore();
    m_mainWindow->showMinimized();
    if (tellsKeepsRunning(AppPresenceController::current(m_settings), trayHost()) && !m_toldKeepsRunning &&
        m_notify) {
        m_toldKeepsRunning = true;
        const KeepsRunningNotice notice = keepsRunningNotice();
        m_notify(notice.title, notice.body);
    }
    return true;
}

void Shell::quit() {
    m_quitting = true;
    QCoreApplication::quit();
}

void Shell::openMainWindow() {
    if (QWidget* window = madeMainWindow())
        bringForward(*window);
}

QWidget* Shell::madeMainWindow() {
    if (!m_mainWindow && m_makeMainWindow) {
        m_mainWindow = m_makeMainWindow();
        // Closing it frees it; the next open makes a fresh one.
        m_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_mainWindow->installEventFilter(this);
        if (auto* window = qobject_cast<QMainWindow*>(m_mainWindow.data())) {
            installAppMenus(
                *window, m_controller,
                {[this] { openSettings(); }, [this] { quit(); }, [this] { showWelcome(); }});
        }
    }
    return m_mainWindow;
}

bool Shell::raiseMainWindow() {
    if (!m_mainWindow)
        return false;
    bringForward(*m_mainWindow);
    return true;
}

void Shell::openSettings() {
    if (!m_settingsWindow && m_makeSettingsWindow) {
        m_settingsWindow = m_makeSettingsWindow();
        m_settingsWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (m_settingsWindow)
        bringForward(*m_settingsWindow);
}

void Shell::showWelcome() {
    m_welcome.show();
    m_lastForward = m_welcome.window();
}

void Shell::activate() {
    if (QApplication::activeWindow())
        return;
    if (m_lastForward && m_lastForward->isVisible())
        bringForward(*m_lastForward);
}

void Shell::bringForward(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
    m_lastForward = &window;
}
