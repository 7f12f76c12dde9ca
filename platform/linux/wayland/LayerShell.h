#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

struct wl_compositor;
struct wl_display;
struct wl_keyboard;
struct wl_output;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct wp_fractional_scale_manager_v1;
struct wp_viewporter;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct zwlr_layer_shell_v1;
class QSocketNotifier;

// A key as the keyboard of the seat gives it, in Qt's terms.
struct SeatKey {
    bool pressed = true;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 scanCode = 0;
    quint32 keysym = 0;
    quint32 time = 0;
};

// What one surface of the connection hears from the seat; positions in surface coordinates.
class SurfaceInput {
public:
    virtual ~SurfaceInput() = default;
    virtual void pointerEntered(QPointF position) = 0;
    virtual void pointerMoved(QPointF position, quint32 time) = 0;
    virtual void pointerLeft() = 0;
    virtual void pointerButton(Qt::MouseButton button, bool pressed, quint32 time) = 0;
    // In eighths of a degree, as a wheel's notches are counted, and in pixels.
    virtual void pointerWheel(QPoint angleDelta, QPoint pixelDelta, quint32 time) = 0;
    virtual void keyboardEntered() = 0;
    virtual void keyboardLeft() = 0;
    virtual void key(const SeatKey& key) = 0;
};

// The program's own Wayland connection, beside Qt's, for what Qt cannot ask of the compositor: layer
// surfaces. It binds the compositor's globals, follows the outputs' names and scales, reads the
// seat's pointer and keyboard (the keymap through xkbcommon) and hands each event to the input of
// the surface it is for. Its events are read in the Qt event loop. Main thread only.
class LayerShell : public QObject {
    Q_OBJECT

public:
    // The connection, made on first use and kept while the application runs; nullptr where Qt draws
    // through another platform than Wayland, or the compositor offers no layer shell.
    static LayerShell* instance();
    ~LayerShell() override;

    wl_compositor* compositor() const { return m_compositor; }
    wl_shm* shm() const { return m_shm; }
    zwlr_layer_shell_v1* layerShell() const { return m_layerShell; }
    // nullptr where the compositor does not offer them.
    wp_viewporter* viewporter() const { return m_viewporter; }
    wp_fractional_scale_manager_v1* fractionalScale() const { return m_fractionalScale; }

    // The output Qt calls `screenName`, or nullptr.
    wl_output* output(const QString& screenName) const;
    // The output's scale; for an unknown output, the largest of all, so that nothing is drawn blurred.
    int scale(wl_output* output) const;

    // Sends `input` the seat's events for `surface`, until unrouted.
    void route(wl_surface* surface, SurfaceInput* input);
    void unroute(wl_surface* surface);
    // Sends the requests made so far.
    void flush();

signals:
    // An output came, went or changed its scale.
    void outputsChanged();

private:
    struct Output;
    struct Listeners;
    friend struct Listeners;

    explicit LayerShell(wl_display* display, QObject* parent);
    void read();
    SurfaceInput* inputFor(wl_surface* surface) const;
    void setSeatCapabilities(uint32_t capabilities);

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    wl_compositor* m_compositor = nullptr;
    wl_shm* m_shm = nullptr;
    zwlr_layer_shell_v1* m_layerShell = nullptr;
    wp_viewporter* m_viewporter = nullptr;
    wp_fractional_scale_manager_v1* m_fractionalScale = nullptr;
    wl_seat* m_seat = nullptr;
    wl_pointer* m_pointer = nullptr;
    wl_keyboard* m_keyboard = nullptr;
    std::vector<std::unique_ptr<Output>> m_outputs;
    std::vector<std::pair<wl_surface*, SurfaceInput*>> m_routes;
    wl_surface* m_pointerFocus = nullptr;
    wl_surface* m_keyboardFocus = nullptr;
    QPointF m_pointerPosition;
    xkb_context* m_xkb = nullptr;
    xkb_keymap* m_keymap = nullptr;
    xkb_state* m_keyState = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};
