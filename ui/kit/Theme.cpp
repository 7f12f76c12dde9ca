/*
 * Resolves a colour role to a concrete colour, from tables with a light and a dark value or, for
 * the accent, from a palette's highlight. The widget overloads first derive light or dark from the
 * widget's palette and then go to the table; nothing is cached, so a palette change shows at the
 * next call. A text accent passes through a contrast search against the two table backgrounds,
 * while an area accent skips it. Opacity is applied last, by scaling alpha.
 */
#include "Theme.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

struct Pair {
    QRgb light;
    QRgb dark;
};

// Indexed by ColorRole. The named colours are deeper in light appearance than the usual system
// hues so that they also read as text on the light backgrounds.
constexpr Pair kTable[] = {
    {0xffb34a00, 0xffff9f3a}, // Orange
    {0xff846200, 0xffffd426}, // Yellow
    {0xff00729a, 0xff5ac8f5}, // Cyan
    {0xff007a74, 0xff40c8c0}, // Teal
    {0xffd1281f, 0xffff6b61}, // Red
    {0xff1b7a34, 0xff3dd25a}, // Green
    {0xff4b45c6, 0xff9895ff}, // Indigo
    {0xff0a64d8, 0xff4da3ff}, // Blue
    {0xff0a64d8, 0xff4da3ff}, // Accent (when the palette offers none that reads)
    {0xff1d1d1f, 0xfff2f2f5}, // PrimaryText
    {0xff5b5b60, 0xffaeaeb4}, // SecondaryText
    {0xff6b6b70, 0xff98989e}, // TertiaryText
    {0xffc6c6cb, 0xff48484d}, // Separator
    {0xfff4f4f6, 0xff1e1e20}, // WindowBackground
    {0xffffffff, 0xff2c2c2e}, // SecondaryBackground
};
// Breaks the build when a role is inserted before SecondaryBackground without a row here. The
// order of the rows is not checked, so keep it equal to the enum's.
static_assert(std::size(kTable) == static_cast<size_t>(ColorRole::SecondaryBackground) + 1);

// The named colours (Orange to Blue) in light appearance for areas; dark appearance uses the text
// table, which is vivid already.
constexpr QRgb kLightFills[] = {
    0xffff9422, // Orange
    0xffffc91a, // Yellow
    0xff38b0e8, // Cyan
    0xff2fb3c4, // Teal
    0xffff4236, // Red
    0xff36c45a, // Green
    0xff5a57d8, // Indigo
    0xff0a7cff, // Blue
};

// Turns one sRGB channel (0 to 1) into linear light: 0.5 becomes about 0.214.
double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance, 0 for black to 1 for white. Alpha is ignored, so callers pass opaque
// colours.
double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lower of the two background contrasts, so a threshold met here is met on both backgrounds.
double worstContrast(const QColor& colour, bool dark) {
    return std::min(Theme::contrastRatio(colour, Theme::color(ColorRole::WindowBackground, dark)),
                    Theme::contrastRatio(colour, Theme::color(ColorRole::SecondaryBackground, dark)));
}

} // namespace

namespace Theme {

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

// A null widget counts as light.
bool isDark(const QWidget* widget) {
    return widget && isDark(widget->palette());
}

QColor color(ColorRole role, bool dark) {
    const Pair& pair = kTable[static_cast<int>(role)];
    return QColor::fromRgba(dark ? pair.dark : pair.light);
}

QColor fillColor(ColorRole role, bool dark) {
    const auto index = static_cast<size_t>(role);
    // The fill table ends at Blue, index 7, so Accent (8) and later roles fall through to color().
    if (dark || index >= std::size(kLightFills))
        return color(role, dark);
    return QColor::fromRgba(kLightFills[index]);
}

QColor fillColor(ColorRole role, const QWidget* widget, qreal opacity) {
    // The desktop's accent as it is: an area needs no text contrast.
    if (role == ColorRole::Accent && widget) {
        // Read from the active group, so the fill keeps its colour when the window loses focus.
        QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
        highlight.setAlpha(255);
        return withOpacity(highlight, opacity);
    }
    return withOpacity(fillColor(role, isDark(widget)), opacity);
}

QColor color(ColorRole role, const QWidget* widget) {
    if (role == ColorRole::Accent && widget)
        return accent(widget->palette());
    return color(role, isDark(widget));
}

QColor color(ColorRole role, const QWidget* widget, qreal opacity) {
    return withOpacity(color(role, widget), opacity);
}

QColor withOpacity(QColor colour, qreal opacity) {
    // Multiplies the existing alpha instead of replacing it: alpha 0.5 at opacity 0.6 gives 0.3.
    colour.setAlphaF(colour.alphaF() * std::clamp(opacity, 0.0, 1.0));
    return colour;
}

QColor accent(const QPalette& palette) {
    const bool dark = isDark(palette);
    QColor colour = palette.color(QPalette::Active, QPalette::Highlight);
    // The contrast calculation reads no alpha, so a translucent highlight has to be made opaque
    // for its result to hold.
    colour.setAlpha(255);
    if (worstContrast(colour, dark) >= 4.5)
        return colour;
    // In HSL the walk can change lightness alone and keep the desktop's hue and saturation.
    colour = colour.toHsl();
    // Walk the lightness away from the backgrounds until the colour reads as text.
    for (int step = 0; step < 100 && worstContrast(colour, dark) < 4.5; ++step) {
        // Dark appearance lightens and light appearance darkens, 0.01 at a time, so a highlight of
        // lightness 0.60 on light backgrounds is tried at 0.59, 0.58 and so on.
        const double lightness = colour.lightnessF() + (dark ? 0.01 : -0.01);
        // Past black or white there is nothing left to try, so the table's accent steps in.
        if (lightness < 0 || lightness > 1)
            return color(ColorRole::Accent, dark);
        colour.setHslF(colour.hslHueF(), colour.hslSaturationF(), lightness);
    }
    // The loop can also end by running out of steps, hence the second check. toRgb() undoes the
    // switch to HSL for callers.
    return worstContrast(colour, dark) >= 4.5 ? colour.toRgb() : color(ColorRole::Accent, dark);
}

bool isSchemeChange(const QEvent* event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
        return true;
    default:
        return false;
    }
}

QPalette palette(bool dark) {
    const auto c = [dark](ColorRole role) { return color(role, dark); };
    QPalette p;
    p.setColor(QPalette::Window, c(ColorRole::WindowBackground));
    p.setColor(QPalette::WindowText, c(ColorRole::PrimaryText));
    p.setColor(QPalette::Base, c(ColorRole::SecondaryBackground));
    p.setColor(QPalette::AlternateBase, c(ColorRole::WindowBackground));
    p.setColor(QPalette::Text, c(ColorRole::PrimaryText));
    p.setColor(QPalette::PlaceholderText, c(ColorRole::TertiaryText));
    p.setColor(QPalette::Button, c(ColorRole::SecondaryBackground));
    p.setColor(QPalette::ButtonText, c(ColorRole::PrimaryText));
    p.setColor(QPalette::BrightText, c(ColorRole::Red));
    p.setColor(QPalette::ToolTipBase, c(ColorRole::SecondaryBackground));
    p.setColor(QPalette::ToolTipText, c(ColorRole::PrimaryText));
    p.setColor(QPalette::Highlight, c(ColorRole::Accent));
    // White in both appearances, unlike the other text roles here, which follow the table.
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, c(ColorRole::Accent));
    p.setColor(QPalette::LinkVisited, c(ColorRole::Indigo));
    p.setColor(QPalette::Light, dark ? QColor(0x3a, 0x3a, 0x3d) : QColor(Qt::white));
    p.setColor(QPalette::Midlight, dark ? QColor(0x32, 0x32, 0x35) : QColor(0xe8, 0xe8, 0xeb));
    p.setColor(QPalette::Mid, c(ColorRole::Separator));
    p.setColor(QPalette::Dark, dark ? QColor(0x14, 0x14, 0x16) : QColor(0xa0, 0xa0, 0xa5));
    p.setColor(QPalette::Shadow, Qt::black);
    // Must come after the calls above: setColor() without a group writes all groups, Disabled
    // included, and would overwrite these.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c(ColorRole::TertiaryText));
    return p;
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21. Taking max and
    // min makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Theme
