#pragma once

#include <QMargins>
#include <QRect>

#include <cstdint>

// Where a layer surface goes on its output, in the layer shell's terms: the output edges it is
// anchored to, its distance from them, and whether it keeps clear of the zones that panels reserve.
struct LayerPlacement {
    Qt::Edges anchors;
    QMargins margins;
    // -1: measured from the output's edges, over any panel; 0: moved clear of the panels' zones.
    int exclusiveZone = -1;

    friend bool operator==(const LayerPlacement&, const LayerPlacement&) = default;
};

// Exactly at `geometry` (screen coordinates) on the output that shows `screen`: anchored at the
// top left, the margins its distance from the output's top left corner.
LayerPlacement layerPlacementAt(QRect geometry, QRect screen);

// In the output's `corner`, `gap` from its edges and clear of its panels: below a bar at the top,
// beside one at the side.
LayerPlacement layerPlacementInCorner(Qt::Corner corner, int gap);

// Over the whole output, its panels included.
LayerPlacement layerPlacementCovering();

// The layer shell's anchor bits for `edges`.
uint32_t layerAnchors(Qt::Edges edges);
