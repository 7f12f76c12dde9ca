/*
 * Checks two mappings used on Wayland: from xkb keysyms to Qt keys, and from a wanted position to
 * layer surface anchors, margins and exclusive zone. Placements are built with Qt edge flags
 * first, and layerAnchors then turns those flags into the protocol's bits.
 */
#include "LayerPlacement.h"
#include "WaylandKeys.h"

#include "wlr-layer-shell-unstable-v1-client-protocol.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <gtest/gtest.h>

TEST(WaylandKeys, ThePanelsKeysAndCharactersAsQtNamesThem) {
    struct Case {
        uint32_t keysym;
        Qt::Key expected;
    };
    const Case cases[] = {
        {XKB_KEY_Escape, Qt::Key_Escape},
        {XKB_KEY_Tab, Qt::Key_Tab},
        {XKB_KEY_ISO_Left_Tab, Qt::Key_Backtab}, // Shift+Tab
        {XKB_KEY_Return, Qt::Key_Return},
        {XKB_KEY_KP_Enter, Qt::Key_Enter},
        {XKB_KEY_space, Qt::Key_Space},
        {XKB_KEY_Left, Qt::Key_Left},
        {XKB_KEY_KP_Down, Qt::Key_Down},
        {XKB_KEY_Page_Up, Qt::Key_PageUp},
        {XKB_KEY_o, Qt::Key_O}, // letters upper case, whatever the shift
        {XKB_KEY_O, Qt::Key_O},
        {XKB_KEY_comma, Qt::Key_Comma},
        {XKB_KEY_equal, Qt::Key_Equal},
        {XKB_KEY_period, Qt::Key_Period},
        {XKB_KEY_adiaeresis, Qt::Key_Adiaeresis},
        {XKB_KEY_Cyrillic_a, Qt::Key(0x410)}, // its upper case letter
        {XKB_KEY_F35, Qt::Key_unknown},
        {XKB_KEY_NoSymbol, Qt::Key_unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtKeyForKeysym(c.keysym), c.expected) << std::hex << c.keysym;
}

TEST(LayerPlacement, AtAGeometryOrInACornerOfTheOutput) {
    const QRect second(1920, 0, 1280, 800);
    // The output starts at x 1920, so a left edge at 2900 becomes a margin of 980. The right and
    // bottom margins stay 0 because those edges are not anchored.
    EXPECT_EQ(layerPlacementAt(QRect(2900, 34, 320, 480), second),
              (LayerPlacement{Qt::TopEdge | Qt::LeftEdge, QMargins(980, 34, 0, 0), -1}))
        << "margins from the output's own corner, over any panel";
    EXPECT_EQ(layerPlacementInCorner(Qt::TopRightCorner, 4),
              (LayerPlacement{Qt::TopEdge | Qt::RightEdge, QMargins(4, 4, 4, 4), 0}))
        << "clear of the bars";
    EXPECT_EQ(layerPlacementInCorner(Qt::BottomLeftCorner, 4).anchors, Qt::BottomEdge | Qt::LeftEdge);
    EXPECT_EQ(layerPlacementCovering().exclusiveZone, -1) << "over the bars too";
    EXPECT_EQ(layerAnchors(layerPlacementCovering().anchors), 15u);
    // Qt numbers its edges differently from the protocol: top and right are 1 | 4 = 5 in Qt but 1
    // | 8 = 9 here, so a plain cast of the flags would not do.
    EXPECT_EQ(layerAnchors(Qt::TopEdge | Qt::RightEdge),
              uint32_t(ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT));
}
