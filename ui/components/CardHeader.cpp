/*
 * Lays out a symbol and a one-line title side by side, both sized from the same text style so that
 * they stay in proportion. The two child widgets hold the state, and the accessors read and write
 * through them.
 */
#include "CardHeader.h"

#include "StyledLabel.h"
#include "SymbolBadge.h"
#include "Typography.h"

#include <QHBoxLayout>

CardHeader::CardHeader(const QString& title, const QString& symbol, ColorRole tint, QWidget* parent)
    : QWidget(parent) {
    const QFont font = Typography::font(TextStyle::Subheadline, QFont::Medium);
    const qreal size = Typography::pixelSize(TextStyle::Subheadline);
    // The icon takes a square a little wider than the text is tall, as a label's icon does.
    m_icon = new SymbolBadge(symbol, tint, size, qRound(size * 1.3), SymbolBadge::Backdrop::None, this);
    m_title = new StyledLabel(title, font, ColorRole::SecondaryText, this);
    // In a card too narrow for it the title is cut with an ellipsis instead of forcing the card
    // wider.
    m_title->setOneLine(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    layout->addWidget(m_title, 1, Qt::AlignVCenter);
}

QString CardHeader::title() const {
    return m_title->text();
}

void CardHeader::setTint(ColorRole tint) {
    // Symbol and tint are set together, so the current symbol is handed back unchanged.
    m_icon->setSymbol(m_icon->symbol(), tint);
}

ColorRole CardHeader::tint() const {
    return m_icon->tint();
}
