#pragma once

#include <Qt>

#include <cstdint>

// The Qt key for an XKB keysym, as a Qt window would report it: the named keys a panel answers
// (Escape, Tab, Enter, Space, the arrows, paging, editing), and for a character its Unicode value,
// upper case for letters. Qt::Key_unknown for others.
Qt::Key qtKeyForKeysym(uint32_t keysym);
