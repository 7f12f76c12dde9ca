#pragma once

#include "LayerPlacement.h"
#include "LayerShell.h"
#include "OutsideClicks.h"
#include "ShmBuffers.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;
struct wl_callback;
struct wl_output;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct zwlr_layer_surface_v1;

// Shows a top-level widget on a layer surface of the program's own Wayland connection instead of
// in a window. The widget stays a shown, laid out, animated widget (Qt::WA_DontShowOnScreen keeps
// Qt from giving it a window of its own), and each update of it is drawn into the surface at the
// output's scale, fractional where the compositor tells one. The seat's pointer and keys on the
// surface reach the widget through Qt's window system interface, as if they came from its window;
// while the surface holds the keyboard, the widget's window is the active one. The surface exists
// while the widget is shown; a widget's opacity is drawn into it. Main thread only.
class LayerSurface : public QObject, private SurfaceInput {
    Q_OBJECT

public:
    enum class Layer { Top = 2, Overlay = 3 };
    struct Role {
        Layer layer = Layer::Top;
        // The keyboard while shown, or no input at all (clicks go to what lies below).
        bool takesInput = true;
        // Closes the widget on a click anywhere else on the output.
        bool closesOnClickElsewhere = false;
        const char* nameSpace = "glowmere";
    };

    LayerSurface(LayerShell& shell, QWidget& widget, Role role);
    ~LayerSurface() override;

    // From the next show on: in `corner` of the output the compositor picks, clear of its panels, or,
    // with none, at the widget's geometry on the output of its screen.
    void setCorner(std::optional<Qt::Corner> corner) { m_corner = corner; }

    // Whether the surface is on the compositor's screen now.
    bool isMapped() const { return m_layer != nullptr; }

signals:
    // The first frame is on the surface.
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Listeners;
    friend struct Listeners;

    void map();
    void unmap();
    void place();
    void scheduleFrame();
    void drawFrame();
    void configured(uint32_t serial);

    void pointerEntered(QPointF position) override;
    void pointerMoved(QPointF position, quint32 time) override;
    void pointerLeft() override;
    void pointerButton(Qt::MouseButton button, bool pressed, quint32 time) override;
    void pointerWheel(QPoint angleDelta, QPoint pixelDelta, quint32 time) override;
    void keyboardEntered() override;
    void keyboardLeft() override;
    void key(const SeatKey& key) override;
    QPointF global(QPointF position) const;

    LayerShell& m_shell;
    QPointer<QWidget> m_widget;
    Role m_role;
    std::optional<Qt::Corner> m_corner;
    ShmBuffers m_buffers;
    OutsideClicks m_outside;
    wl_surface* m_surface = nullptr;
    zwlr_layer_surface_v1* m_layer = nullptr;
    wp_fractional_scale_v1* m_fractional = nullptr;
    wp_viewport* m_viewport = nullptr;
    wl_callback* m_frameCallback = nullptr;
    wl_output* m_output = nullptr;
    // 120ths, as the fractional scale protocol tells it; 0 until told.
    int m_fractionalScale = 0;
    bool m_configured = false;
    bool m_dirty = false;
    bool m_frameQueued = false;
    bool m_hasKeyboard = false;
    bool m_drewFirstFrame = false;
    QPointF m_pointer;
    Qt::MouseButtons m_buttons;
};
