#pragma once

#include "LayerShell.h"
#include "ShmBuffers.h"

#include <QObject>

struct wl_buffer;
struct wp_viewport;
struct zwlr_layer_surface_v1;

// A click anywhere else on the output while a panel is open. A layer surface is told nothing of
// clicks outside it, so an invisible surface over the whole output, panels included, and on the
// panel's layer under the panel, catches them. It needs the viewporter, to stretch a single
// transparent pixel over the output; without it, nothing is caught. Main thread only.
class OutsideClicks : public QObject, private SurfaceInput {
    Q_OBJECT

public:
    explicit OutsideClicks(LayerShell& shell, QObject* parent = nullptr);
    ~OutsideClicks() override;

    // Catches clicks from now on, on the output the compositor puts new surfaces on; map it before
    // the panel's surface, which the compositor then stacks above it.
    void start();
    void stop();

signals:
    void clicked();

private:
    struct Listeners;
    friend struct Listeners;

    void pointerEntered(QPointF) override {}
    void pointerMoved(QPointF, quint32) override {}
    void pointerLeft() override {}
    void pointerButton(Qt::MouseButton button, bool pressed, quint32 time) override;
    void pointerWheel(QPoint, QPoint, quint32) override {}
    void keyboardEntered() override {}
    void keyboardLeft() override {}
    void key(const SeatKey&) override {}

    LayerShell& m_shell;
    ShmBuffers m_pixels;
    wl_buffer* m_pixel = nullptr;
    wl_surface* m_surface = nullptr;
    wp_viewport* m_viewport = nullptr;
    zwlr_layer_surface_v1* m_layer = nullptr;
};
