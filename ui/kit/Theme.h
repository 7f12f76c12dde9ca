#pragma once

#include <QColor>
#include <QPalette>

class QEvent;
class QWidget;

// Colours by role. Every role has one value for light and one for dark appearance; the text
// roles and the named colours meet WCAG AA (4.5:1) against both background roles of their table.
enum class ColorRole {
    Orange,
    Yellow,
    Cyan,
    Teal,
    Red,
    Green,
    Indigo,
    Blue,
    Accent,
    PrimaryText,
    SecondaryText,
    TertiaryText,
    Separator,
    WindowBackground,
    SecondaryBackground, // a panel slightly set off from the window: cards
};

// Light or dark follows the palette's window colour, so a widget asks with itself and gets the
// appearance of the palette it is painted with. Widgets repaint (and re-read) when
// `isSchemeChange()` is true for an event they receive in changeEvent(). Main thread only.
namespace Theme {

// Dark when the palette's window colour is dark.
bool isDark(const QPalette& palette);
bool isDark(const QWidget* widget);

// The table value of `role` for the appearance.
QColor color(ColorRole role, bool dark);

// The named colours for areas rather than text (glows, tinted backgrounds, tracks): as vivid as
// the desktop's usual hues in both appearances. For a widget, the accent is the palette's
// highlight unchanged. Other roles give color().
QColor fillColor(ColorRole role, bool dark);
QColor fillColor(ColorRole role, const QWidget* widget, qreal opacity = 1.0);

// The value of `role` for `widget`'s palette. The accent follows the palette's highlight colour,
// darkened or lightened as far as needed to read as text on both backgrounds.
QColor color(ColorRole role, const QWidget* widget);

// The same at `opacity` (0 to 1) of its alpha.
QColor color(ColorRole role, const QWidget* widget, qreal opacity);

// `colour` at `opacity` (0 to 1) of its alpha.
QColor withOpacity(QColor colour, qreal opacity);

// The accent for a palette: its highlight, adjusted to reach 4.5:1 on both background roles.
QColor accent(const QPalette& palette);

// True for the events after which a widget must re-read its colours and fonts.
bool isSchemeChange(const QEvent* event);

// A full widget palette made from the table, for windows and offscreen renders.
QPalette palette(bool dark);

// WCAG 2 contrast ratio of two opaque colours (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

} // namespace Theme
