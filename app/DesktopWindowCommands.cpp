/*
 * Carries out window commands by passing them to the shell or by emitting signals the main window
 * listens for. The toggle confirmation is the exception: its HUD is made here on first use and
 * kept, with a backdrop chosen by whether windows are composited.
 */
#include "DesktopWindowCommands.h"

#include "Shell.h"
#include "SurfacePresenter.h"
#include "ToggleHUD.h"
#include "WindowSignals.h"
#include "X11HotKeys.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace {

// Whether windows are blended by a compositor: always on Wayland; on X11 while a compositing
// manager owns the screen's _NET_WM_CM_S0 selection.
bool windowsAreComposited() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    const std::optional<X11HotKeys::Display> display = X11HotKeys::qtDisplay();
    if (!display)
        return false;
    const char name[] = "_NET_WM_CM_S0";
    xcb_connection_t* connection = display->connection;
    // The `true` keeps the server from creating the atom: a name nobody has interned means that no
    // compositing manager has claimed it. The length leaves out the terminating zero, 13 of the
    // array's 14 bytes. xcb replies are allocated with malloc, hence std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace

DesktopWindowCommands::DesktopWindowCommands(Shell& shell)
    : m_shell(shell) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
DesktopWindowCommands::~DesktopWindowCommands() = default;

void DesktopWindowCommands::activate() {
    m_shell.activate();
}

void DesktopWindowCommands::reopen() {
    m_shell.openMainWindow();
}

void DesktopWindowCommands::showWelcome() {
    m_shell.showWelcome();
}

void DesktopWindowCommands::openSettings() {
    // The main window opens the settings when it hears this; without one nothing happens.
    emit WindowSignals::instance().glowmereOpenSettings();
}

void DesktopWindowCommands::showMainWindow(const std::optional<QString>& pane) {
    m_shell.raiseMainWindow();
    if (pane)
        emit WindowSignals::instance().glowmereShowPane(*pane);
}

void DesktopWindowCommands::showToggleConfirmation(const AwakeController& controller) {
    // The backdrop is settled once: a compositor that starts or stops later does not change it.
    if (!m_hud) {
        m_hud = std::make_unique<ToggleHUD>(windowsAreComposited() ? ToggleHUD::Backdrop::Translucent
                                                                   : ToggleHUD::Backdrop::Opaque);
        m_presenter = SurfacePresenter::forDisplay();
        // The callback uses m_presenter, so the presenter is made first; it is also declared
        // before m_hud and therefore destroyed after it.
        m_hud->setPanelMade(
            [this](QWidget& panel) { m_presenter->adopt(panel, SurfacePresenter::Role::Confirmation); });
    }
    m_hud->show(controller);
}
