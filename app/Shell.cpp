#include "Shell.h"

#include "AppIcon.h"
#include "AppMenus.h"

#include <QApplication>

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
    if (plan.showWelcome)
        showWelcome();
}

void Shell::openMainWindow() {
    if (!m_mainWindow && m_makeMainWindow) {
        m_mainWindow = m_makeMainWindow();
        // Closing it frees it; the next open makes a fresh one.
        m_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        if (auto* window = qobject_cast<QMainWindow*>(m_mainWindow.data())) {
            installAppMenus(
                *window, m_controller,
                {[this] { openSettings(); }, [] { QCoreApplication::quit(); }, [this] { showWelcome(); }});
        }
    }
    if (m_mainWindow)
        bringForward(*m_mainWindow);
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
