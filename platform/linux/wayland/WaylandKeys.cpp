/*
 * Looks a keysym up in a fixed table first and converts it to its Unicode character only when the
 * table lacks it.
 */
#include "WaylandKeys.h"

#include <QChar>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <utility>

Qt::Key qtKeyForKeysym(uint32_t keysym) {
    // Escape, Tab, Return, BackSpace and Delete have to be listed here: they convert to control
    // characters, which the range test below turns into Qt::Key_unknown.
    static constexpr std::array<std::pair<uint32_t, Qt::Key>, 26> named{{
        {XKB_KEY_Escape, Qt::Key_Escape},
        {XKB_KEY_Tab, Qt::Key_Tab},
        {XKB_KEY_ISO_Left_Tab, Qt::Key_Backtab},
        {XKB_KEY_Return, Qt::Key_Return},
        {XKB_KEY_KP_Enter, Qt::Key_Enter},
        {XKB_KEY_space, Qt::Key_Space},
        {XKB_KEY_KP_Space, Qt::Key_Space},
        {XKB_KEY_Left, Qt::Key_Left},
        {XKB_KEY_Right, Qt::Key_Right},
        {XKB_KEY_Up, Qt::Key_Up},
        {XKB_KEY_Down, Qt::Key_Down},
        {XKB_KEY_KP_Left, Qt::Key_Left},
        {XKB_KEY_KP_Right, Qt::Key_Right},
        {XKB_KEY_KP_Up, Qt::Key_Up},
        {XKB_KEY_KP_Down, Qt::Key_Down},
        {XKB_KEY_Home, Qt::Key_Home},
        {XKB_KEY_End, Qt::Key_End},
        {XKB_KEY_Page_Up, Qt::Key_PageUp},
        {XKB_KEY_Page_Down, Qt::Key_PageDown},
        {XKB_KEY_BackSpace, Qt::Key_Backspace},
        {XKB_KEY_Delete, Qt::Key_Delete},
        {XKB_KEY_Insert, Qt::Key_Insert},
        {XKB_KEY_Shift_L, Qt::Key_Shift},
        {XKB_KEY_Shift_R, Qt::Key_Shift},
        {XKB_KEY_Control_L, Qt::Key_Control},
        {XKB_KEY_Control_R, Qt::Key_Control},
    }};
    for (const auto& [sym, key] : named) {
        if (sym == keysym)
            return key;
    }
    // A keysym without a character gives 0, which the next test rejects together with the control
    // characters.
    const uint32_t character = xkb_keysym_to_utf32(keysym);
    if (character <= u' ' || character == 0x7f)
        return Qt::Key_unknown;
    // Qt's letter keys have the values of the capitals: keysym a gives 0x61, then 0x41, which is
    // Qt::Key_A. Digits stay as they are.
    return Qt::Key(QChar::toUpper(char32_t(character)));
}
