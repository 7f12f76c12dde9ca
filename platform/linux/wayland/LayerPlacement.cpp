/*
 * Works out placement values from rectangles and corners without touching the compositor;
 * layerAnchors() turns the Qt edges into the protocol's bits.
 */
#include "LayerPlacement.h"

#include "wlr-layer-shell-unstable-v1-client-protocol.h"

LayerPlacement layerPlacementAt(QRect geometry, QRect screen) {
    // With a screen at (1920, 0), a geometry at (1930, 40) gives a left margin of 10 and a top
    // margin of 40.
    const QPoint offset = geometry.topLeft() - screen.topLeft();
    return {Qt::TopEdge | Qt::LeftEdge, QMargins(offset.x(), offset.y(), 0, 0), -1};
}

LayerPlacement layerPlacementInCorner(Qt::Corner corner, int gap) {
    const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
    const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
    // The protocol ignores margins on edges without an anchor, so all four can hold the gap.
    return {Qt::Edges(top ? Qt::TopEdge : Qt::BottomEdge) | (left ? Qt::LeftEdge : Qt::RightEdge),
            QMargins(gap, gap, gap, gap), 0};
}

LayerPlacement layerPlacementCovering() {
    return {Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge, QMargins(), -1};
}

uint32_t layerAnchors(Qt::Edges edges) {
    uint32_t anchors = 0;
    if (edges & Qt::TopEdge)
        anchors |= ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP;
    if (edges & Qt::BottomEdge)
        anchors |= ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM;
    if (edges & Qt::LeftEdge)
        anchors |= ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT;
    if (edges & Qt::RightEdge)
        anchors |= ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;
    return anchors;
}
