#pragma once

#include <QFont>

// The text styles of the views. Sizes are in logical pixels (the views' "points") at 96 dpi and
// grow with the desktop's font dpi (120 dpi for 125 % text scaling), as the desktop's own texts do;
// layouts leave room for that or wrap.
enum class TextStyle {
    Caption2,
    Caption,
    Subheadline,
    Callout,
    Body,
    Headline,
    Title3,
    Title2,
    Title1,
};

// Fonts are the application's font family (the desktop's general font unless set otherwise) at
// the stated size and weight. Main thread only (they read QFontDatabase).
namespace Typography {

// Size in logical pixels and weight of a text style.
qreal pixelSize(TextStyle style);
QFont::Weight weight(TextStyle style);

// The style's font; the second form overrides its weight.
QFont font(TextStyle style);
QFont font(TextStyle style, QFont::Weight weight);

// The desktop's font dpi over 96: 1 at 96 dpi, 1.25 at 120 dpi.
qreal textScale();

// The application's font at `pixelSize` logical pixels at 96 dpi, scaled by textScale(), and
// `weight`.
QFont system(qreal pixelSize, QFont::Weight weight = QFont::Normal);

// `font` in a rounded face of the same size and weight where the desktop has one installed,
// otherwise `font` unchanged.
QFont rounded(QFont font);

// `font` with digits of equal width: the font's tabular figures where it has them, else the first
// installed family whose digits are equal, else the desktop's fixed-width font.
QFont monospacedDigits(QFont font);

// True when the ten digits of `font` all have the same advance.
bool hasEqualDigits(const QFont& font);

} // namespace Typography
