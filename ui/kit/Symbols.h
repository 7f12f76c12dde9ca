#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// Symbols by name ("flame.fill", "snowflake", ...), drawn from one table over the bundled symbol
// font (a subset of Material Design Icons compiled into the library as a Qt resource).
//
// A symbol is drawn "at a text size": its em box is `pixelSize` logical pixels, as a letter of a
// font of that pixel size would be, centred in the rectangle given. Some names have no glyph of
// their own and are drawn as the outline of a filled glyph ("flame" is the outline of
// "flame.fill").
//
// Unknown names draw nothing and give a null icon; `has()` tells them apart, and the kit's tests
// check that every name the views use is in the table. Main thread only (uses QFontDatabase).
namespace Symbols {

// True when `name` has an entry in the table.
bool has(const QString& name);

// Every name in the table, in table order.
QStringList names();

// The character of `name` in the symbol font (a surrogate pair), or an empty text for an unknown
// name. Outlined entries give their filled glyph.
QString glyph(const QString& name);

// The bundled symbol font at `pixelSize`; registers the font on first use.
QFont font(qreal pixelSize);

// The family name of the bundled symbol font (empty when it could not be loaded).
QString fontFamily();

// Draws `name` in `colour`, its em box of `pixelSize` centred in `rect`. Returns false (and draws
// nothing) for an unknown name.
bool draw(QPainter& painter, const QRectF& rect, const QString& name, const QColor& colour, qreal pixelSize);

// Draws `name` with its outline (not its em box) as large as fits in `rect`, centred, as an icon
// fills its slot. Returns false for an unknown name.
bool drawFilling(QPainter& painter, const QRectF& rect, const QString& name, const QColor& colour);

// Same as the first, with the em box filling the smaller side of `rect`.
bool draw(QPainter& painter, const QRectF& rect, const QString& name, const QColor& colour);

// A pixmap of `size` by `size` logical pixels at `devicePixelRatio` with `name` drawn in it.
QPixmap pixmap(const QString& name, int size, const QColor& colour, qreal devicePixelRatio = 1.0);

// An icon (at 1x and 2x) of `name` drawn in `colour`, `size` logical pixels square.
QIcon icon(const QString& name, int size, const QColor& colour);

} // namespace Symbols
