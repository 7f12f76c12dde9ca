#include "SurfacePresenter.h"

#include "AppPresenceController.h"
#include "LayerShell.h"
#include "LayerSurface.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// Windows of their own, shown and placed through Qt.
class WindowPresenter final : public SurfacePresenter {
public:
    void adopt(QWidget&, Role) override {}

    void showPanel(QWidget& panel, std::optional<QRect> geometry) override {
        if (geometry)
            panel.setGeometry(*geometry);
        panel.winId(); // the native window, so that its state can be set before it is mapped
        AppPresenceController::setSkipsTaskbar(panel, true);
        panel.show();
        panel.raise();
        panel.activateWindow();
    }

    void refocusPanel(QWidget& panel) override {
        // A window that bypasses the window manager gets the keyboard from the X server alone, which
        // ignores a request older than the last focus change; Qt would send the time of the last X
        // event it saw, and the focus was just taken with a later one. The server's "now" is not older.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection() || !panel.windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) {
            panel.activateWindow();
            return;
        }
        xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT,
                            static_cast<xcb_window_t>(panel.winId()), XCB_CURRENT_TIME);
        xcb_flush(x11->connection());
    }

    bool placesInCorner() const override { return false; }
    bool closesOnClickElsewhere() const override { return false; }
};

// Layer surfaces of the program's own Wayland connection.
class LayerShellPresenter final : public SurfacePresenter {
public:
    explicit LayerShellPresenter(LayerShell& shell)
        : m_shell(shell) {}

    void adopt(QWidget& widget, Role role) override {
        const bool panel = role == Role::Panel;
        LayerSurface::Role layerRole;
        layerRole.layer = panel ? LayerSurface::Layer::Top : LayerSurface::Layer::Overlay;
        layerRole.takesInput = panel;
        layerRole.closesOnClickElsewhere = panel;
        layerRole.nameSpace = panel ? "glowmere-panel" : "glowmere-confirmation";
        // Owned by the widget.
        new LayerSurface(m_shell, widget, layerRole);
    }

    void showPanel(QWidget& panel, std::optional<QRect> geometry) override {
        if (auto* surface = panel.findChild<LayerSurface*>(QString(), Qt::FindDirectChildrenOnly)) {
            surface->setCorner(geometry ? std::nullopt : std::optional(Qt::TopRightCorner));
            if (geometry)
                panel.setGeometry(*geometry);
        }
        panel.show();
    }

    // The surface asks for the keyboard whenever it is shown, and the compositor keeps it there.
    void refocusPanel(QWidget&) override {}

    bool placesInCorner() const override { return true; }
    bool closesOnClickElsewhere() const override { return true; }

private:
    LayerShell& m_shell;
};

} // namespace

std::unique_ptr<SurfacePresenter> SurfacePresenter::forDisplay() {
    if (LayerShell* shell = LayerShell::instance())
        return std::make_unique<LayerShellPresenter>(*shell);
    return std::make_unique<WindowPresenter>();
}
