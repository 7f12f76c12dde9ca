#pragma once

// The colours the views pick by rule, by role; the widgets turn each into the view kit's colour for the
// light or dark look.
enum class ViewTint {
    Primary,
    Secondary,
    Tertiary,
    Orange,
    Yellow,
    Cyan,
    Red,
    Green,
    Teal,
    Indigo,
    Accent,            // the desktop's highlight colour
    OnAccent,          // text over the highlight colour
    OnAccentSecondary, // a quieter text over the highlight colour
};
