/*
 * Paints a symbol over an optional backdrop in a widget of fixed size that is hidden from
 * assistive technology. Colours are looked up from the tint at each paint, so a change of symbol,
 * tint or scheme needs no more than an update().
 */
#include "SymbolBadge.h"

#include "Accessibility.h"
#include "Shapes.h"
#include "Symbols.h"

#include <QPainter>

namespace {
constexpr qreal backdropOpacity = 0.14;
constexpr qreal squareCornerRadius = 8;
constexpr qreal disabledOpacity = 0.45;
} // namespace

SymbolBadge::SymbolBadge(const QString& symbol, ColorRole tint, qreal pixelSize, int side, Backdrop backdrop,
                         QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_tint(tint)
    , m_pixelSize(pixelSize)
    , m_backdrop(backdrop) {
    setFixedSize(side, side);
    Accessibility::hide(this);
}

void SymbolBadge::setSymbol(const QString& symbol, ColorRole tint) {
    // Setting what is already shown costs no repaint.
    if (symbol == m_symbol && tint == m_tint)
        return;
    m_symbol = symbol;
    m_tint = tint;
    update();
}

void SymbolBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    switch (m_backdrop) {
    case Backdrop::None:
        break;
    case Backdrop::Circle:
        // Without this the painter's default pen would outline the circle; fillPath() below draws
        // no outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::fillColor(m_tint, this, backdropOpacity));
        painter.drawEllipse(area);
        break;
    case Backdrop::RoundedSquare:
        painter.fillPath(Shapes::continuousRect(area, squareCornerRadius),
                         Theme::fillColor(m_tint, this, backdropOpacity));
        break;
    }
    // Disabling dims the symbol alone, to 0.45; the backdrop keeps its 0.14. The symbol's size is
    // separate from the badge's side, so the same side can hold a smaller or larger symbol.
    Symbols::draw(painter, area, m_symbol, Theme::color(m_tint, this, isEnabled() ? 1.0 : disabledOpacity),
                  m_pixelSize);
}

void SymbolBadge::changeEvent(QEvent* event) {
    // The base class requests the repaint when the widget is enabled or disabled, so just the
    // scheme change is handled here.
    QWidget::changeEvent(event);
    if (Theme::isSchemeChange(event))
        update();
}
