#pragma once

#include <QRect>

#include <memory>
#include <optional>

class QWidget;

// How the program's own top-level surfaces, the tray's panel and the toggle confirmation, reach the
// screen. As windows of their own on X11 (placed where the program says), and on a Wayland
// compositor without a layer shell; where the compositor offers zwlr_layer_shell_v1, drawn onto
// layer surfaces, which a compositor places where the program says, keeps out of every task list
// and gives the keyboard on request, as it never does an ordinary Wayland window.
class SurfacePresenter {
public:
    enum class Role {
        // Above the windows; takes the keyboard while open.
        Panel,
        // Above everything; takes no input.
        Confirmation,
    };

    virtual ~SurfacePresenter() = default;

    // Takes over how the top-level `widget` reaches the screen; once, before it is first shown.
    virtual void adopt(QWidget& widget, Role role) = 0;

    // Shows the adopted panel at `geometry` (screen coordinates), or, with none, at the top right
    // of the output the compositor picks, clear of its panels (where placesInCorner()), and gives
    // it the keyboard.
    virtual void showPanel(QWidget& panel, std::optional<QRect> geometry) = 0;
    // Gives the shown panel the keyboard again, after something else took it.
    virtual void refocusPanel(QWidget& panel) = 0;
    // Whether showPanel() can do without a geometry.
    virtual bool placesInCorner() const = 0;
    // Whether the panel closes on a click elsewhere without being told that it lost the focus.
    virtual bool closesOnClickElsewhere() const = 0;

    // The presenter for the display the application runs on.
    static std::unique_ptr<SurfacePresenter> forDisplay();
};
