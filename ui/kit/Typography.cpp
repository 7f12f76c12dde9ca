/*
 * Builds the fonts of the views from the application's font. A text style is looked up in a table
 * for size and weight, and system() applies both after scaling the size by the screen's font dpi.
 * rounded() and monospacedDigits() then take such a font and swap its family where needed. Apply
 * rounded() first: used last, it could bring in a face whose digits were not checked.
 */
#include "Typography.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QFontMetricsF>
#include <QStringList>

namespace {

struct StyleValues {
    qreal pixelSize;
    QFont::Weight weight;
};

// Indexed by TextStyle.
constexpr StyleValues kStyles[] = {
    {10, QFont::Normal}, // Caption2
    {11, QFont::Normal}, // Caption
    {11, QFont::Normal}, // Subheadline
    {12, QFont::Normal}, // Callout
    {13, QFont::Normal}, // Body
    {13, QFont::Bold},   // Headline
    {15, QFont::Normal}, // Title3
    {17, QFont::Normal}, // Title2
    {22, QFont::Normal}, // Title1
};
static_assert(std::size(kStyles) == static_cast<size_t>(TextStyle::Title1) + 1);

// Rounded faces found on Linux desktops, preferred in this order.
const char* const kRoundedFamilies[] = {"Nunito", "Varela Round", "M PLUS Rounded 1c", "Quicksand",
                                        "Comfortaa"};

// Families whose regular digits are tabular.
const char* const kEqualDigitFamilies[] = {"Noto Sans", "DejaVu Sans", "Liberation Sans", "Cantarell",
                                           "Ubuntu"};

// Replaces the whole family list and keeps the other attributes, size and weight among them.
QFont withFamily(const QFont& font, const QString& family) {
    QFont result(font);
    result.setFamilies({family});
    return result;
}

} // namespace

namespace Typography {

qreal pixelSize(TextStyle style) {
    return kStyles[static_cast<int>(style)].pixelSize;
}

QFont::Weight weight(TextStyle style) {
    return kStyles[static_cast<int>(style)].weight;
}

QFont font(TextStyle style) {
    return system(pixelSize(style), weight(style));
}

QFont font(TextStyle style, QFont::Weight w) {
    return system(pixelSize(style), w);
}

qreal textScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Bounded to 0.75 to 3, so an odd dpi report cannot make text vanish or explode; without a
    // screen the scale is 1.
    return screen ? qBound(0.75, screen->logicalDotsPerInchY() / 96.0, 3.0) : 1.0;
}

QFont system(qreal size, QFont::Weight w) {
    QFont f = QGuiApplication::font();
    // Rounded to whole pixels and at least 1: Body at 120 dpi is 13 * 1.25 = 16.25, so 16.
    f.setPixelSize(qMax(1, qRound(size * textScale())));
    f.setWeight(w);
    return f;
}

QFont rounded(QFont f) {
    // Looked up once per process, so a face installed later is not noticed until a restart.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : kRoundedFamilies)
            if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive))
                return QString::fromLatin1(candidate);
        return QString();
    }();
    return family.isEmpty() ? f : withFamily(f, family);
}

QFont monospacedDigits(QFont f) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // Set before measuring, so that tabular figures count in the checks below; the copies made for
    // other families inherit it.
    f.setFeature(QFont::Tag("tnum"), 1);
#endif
    if (hasEqualDigits(f))
        return f;
    const QStringList installed = QFontDatabase::families();
    for (const char* candidate : kEqualDigitFamilies) {
        if (!installed.contains(QLatin1String(candidate), Qt::CaseInsensitive))
            continue;
        const QFont other = withFamily(f, QString::fromLatin1(candidate));
        // Measured again, since being in the list does not prove that the installed version has
        // equal digits.
        if (hasEqualDigits(other))
            return other;
    }
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Carries over just size and weight. The size must have been set in pixels, as system() does,
    // because pixelSize() is -1 for a font sized in points.
    fixed.setPixelSize(f.pixelSize());
    fixed.setWeight(f.weight());
    return fixed;
}

bool hasEqualDigits(const QFont& f) {
    const QFontMetricsF metrics(f);
    // The other nine digits are compared with zero, with 0.01 pixel of slack for fractional
    // advances.
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit)
        if (qAbs(metrics.horizontalAdvance(QLatin1Char(digit)) - zero) > 0.01)
            return false;
    return true;
}

} // namespace Typography
