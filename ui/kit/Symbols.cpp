#include "Symbols.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

enum class Style { Filled, Outlined };

struct Entry {
    const char* name;
    char32_t codepoint;
    Style style;
};

// The one table from symbol names to glyphs of the bundled font. ui/resources/make-symbols-font.sh
// keeps exactly these code points when it cuts the font, so a new entry needs a new cut. The
// comment names the Material Design Icons glyph.
constexpr std::array kTable{
    Entry{"flame.fill", 0xF0238, Style::Filled},                       // fire
    Entry{"flame", 0xF0238, Style::Outlined},                          // fire
    Entry{"thermometer.sun.fill", 0xF18D6, Style::Filled},             // sun-thermometer
    Entry{"thermometer.sun", 0xF18D7, Style::Filled},                  // sun-thermometer-outline
    Entry{"thermometer.medium", 0xF050F, Style::Filled},               // thermometer
    Entry{"snowflake", 0xF0717, Style::Filled},                        // snowflake
    Entry{"moon.zzz", 0xF0904, Style::Filled},                         // power-sleep
    Entry{"moon.haze", 0xF0F31, Style::Filled},                        // weather-night-partly-cloudy
    Entry{"moon.stars", 0xF0594, Style::Filled},                       // weather-night
    Entry{"bolt.fill", 0xF140B, Style::Filled},                        // lightning-bolt
    Entry{"battery.75percent", 0xF0080, Style::Filled},                // battery-70
    Entry{"gauge.with.dots.needle.33percent", 0xF0875, Style::Filled}, // gauge-low
    Entry{"stop.fill", 0xF04DB, Style::Filled},                        // stop
    Entry{"stop.circle", 0xF0667, Style::Filled},                      // stop-circle-outline
    Entry{"checkmark.circle", 0xF05E1, Style::Filled},                 // check-circle-outline
    Entry{"exclamationmark.circle", 0xF05D6, Style::Filled},           // alert-circle-outline
    Entry{"checkmark.shield", 0xF0CC8, Style::Filled},                 // shield-check-outline
    Entry{"shield.lefthalf.filled", 0xF0780, Style::Filled},           // shield-half-full
    Entry{"chart.xyaxis.line", 0xF012A, Style::Filled},                // chart-line
    Entry{"clock", 0xF0150, Style::Filled},                            // clock-outline
    Entry{"plus", 0xF0415, Style::Filled},                             // plus
    Entry{"display", 0xF0379, Style::Filled},                          // monitor
    Entry{"laptopcomputer", 0xF0322, Style::Filled},                   // laptop
    Entry{"gearshape", 0xF08BB, Style::Filled},                        // cog-outline
};

const Entry* find(const QString& name) {
    for (const Entry& entry : kTable)
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

QString text(char32_t codepoint) {
    return QString::fromUcs4(&codepoint, 1);
}

} // namespace

namespace Symbols {

bool has(const QString& name) {
    return find(name) != nullptr;
}

QStringList names() {
    QStringList all;
    for (const Entry& entry : kTable)
        all << QString::fromLatin1(entry.name);
    return all;
}

QString glyph(const QString& name) {
    const Entry* entry = find(name);
    return entry ? text(entry->codepoint) : QString();
}

QString fontFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/glowmere/symbols.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

QFont font(qreal pixelSize) {
    QFont f(fontFamily());
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// `entry`'s outline with its em box of `pixelSize` at the origin's top left.
QPainterPath glyphPath(const Entry& entry, qreal pixelSize) {
    // A path rather than drawText: fractional sizes stay exact, and outlined entries need it.
    QPainterPath path;
    const QFont f = font(pixelSize);
    path.addText(0, QFontMetricsF(f).ascent(), f, text(entry.codepoint));
    return path;
}

void paintPath(QPainter& painter, const Entry& entry, const QPainterPath& path, const QColor& colour, qreal em) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (entry.style == Style::Outlined) {
        QPen pen(colour, qMax(1.0, em / 14));
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(path, pen);
    } else {
        painter.fillPath(path, colour);
    }
    painter.restore();
}

} // namespace

bool draw(QPainter& painter, const QRectF& rect, const QString& name, const QColor& colour, qreal pixelSize) {
    const Entry* entry = find(name);
    if (!entry || pixelSize <= 0)
        return false;
    QPainterPath path = glyphPath(*entry, pixelSize);
    // The glyphs fill a square em box from the font's descent to its ascent; centre that box.
    const qreal em = font(pixelSize).pixelSize();
    const QFontMetricsF metrics(font(pixelSize));
    path.translate(rect.center().x() - em / 2, rect.center().y() - (metrics.ascent() + metrics.descent()) / 2);
    paintPath(painter, *entry, path, colour, em);
    return true;
}

bool drawFilling(QPainter& painter, const QRectF& rect, const QString& name, const QColor& colour) {
    const Entry* entry = find(name);
    if (!entry || rect.isEmpty())
        return false;
    // Measured large, then scaled: the outline's own bounds, not its em box, fill the rectangle.
    constexpr qreal measure = 256;
    const QPainterPath path = glyphPath(*entry, measure);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return false;
    const qreal scale = qMin(rect.width() / bounds.width(), rect.height() / bounds.height());
    QTransform fit;
    fit.translate(rect.center().x(), rect.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    paintPath(painter, *entry, fit.map(path), colour, measure * scale);
    return true;
}

bool draw(QPainter& painter, const QRectF& rect, const QString& name, const QColor& colour) {
    return draw(painter, rect, name, colour, qMin(rect.width(), rect.height()));
}

QPixmap pixmap(const QString& name, int size, const QColor& colour, qreal devicePixelRatio) {
    QPixmap result(QSize(size, size) * devicePixelRatio);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    draw(painter, QRectF(0, 0, size, size), name, colour);
    return result;
}

QIcon icon(const QString& name, int size, const QColor& colour) {
    if (!has(name))
        return QIcon();
    QIcon result;
    result.addPixmap(pixmap(name, size, colour, 1.0));
    result.addPixmap(pixmap(name, size, colour, 2.0));
    return result;
}

} // namespace Symbols
