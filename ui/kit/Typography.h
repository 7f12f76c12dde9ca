#pragma once

#include <QFont>

// The text styles of the views. Sizes are in logical pixels (the views' "points"), so a layout
// measured in points keeps its proportions at every font setting and scale.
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

// Fonts are the desktop's general font family at the stated size and weight. Main thread only
// (they read QFontDatabase).
namespace Typography {

// Size in logical pixels and weight of a text style.
qreal pixelSize(TextStyle style);
QFont::Weight weight(TextStyle style);

// The style's font; the second form overrides its weight.
QFont font(TextStyle style);
QFont font(TextStyle style, QFont::Weight weight);

// The system font at `pixelSize` logical pixels and `weight`.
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
