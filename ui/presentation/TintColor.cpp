/*
 * Resolves presentation tints to concrete colours. tintColor() handles the two tints for text over
 * the highlight itself and sends the others through colorRole() to the theme.
 */
#include "TintColor.h"

#include "Theme.h"

ColorRole colorRole(ViewTint tint) {
    switch (tint) {
    case ViewTint::Primary:
        return ColorRole::PrimaryText;
    case ViewTint::Secondary:
        return ColorRole::SecondaryText;
    case ViewTint::Tertiary:
        return ColorRole::TertiaryText;
    case ViewTint::Orange:
        return ColorRole::Orange;
    case ViewTint::Yellow:
        return ColorRole::Yellow;
    case ViewTint::Cyan:
        return ColorRole::Cyan;
    case ViewTint::Red:
        return ColorRole::Red;
    case ViewTint::Green:
        return ColorRole::Green;
    case ViewTint::Teal:
        return ColorRole::Teal;
    case ViewTint::Indigo:
        return ColorRole::Indigo;
    // The two OnAccent tints get here only when colorRole() is called directly.
    case ViewTint::Accent:
    case ViewTint::OnAccent:
    case ViewTint::OnAccentSecondary:
        break;
    }
    return ColorRole::Accent;
}

QColor tintColor(ViewTint tint, const QWidget* widget, qreal opacity) {
    // White in either look, so the widget is not consulted. Without these early returns the text
    // would take the highlight colour it is drawn on.
    if (tint == ViewTint::OnAccent)
        return Theme::withOpacity(Qt::white, opacity);
    // The factor stacks with the caller's opacity: 0.5 gives 0.4.
    if (tint == ViewTint::OnAccentSecondary)
        return Theme::withOpacity(Qt::white, 0.8 * opacity);
    return Theme::color(colorRole(tint), widget, opacity);
}
