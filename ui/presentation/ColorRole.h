#pragma once

// The colours the views pick by rule; the view kit turns each into a colour for the light or dark look.
enum class ColorRole {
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
