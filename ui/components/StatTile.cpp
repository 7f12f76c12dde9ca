/*
 * Stacks a badge, a large value and a caption in a card's content widget. Just the value changes
 * after construction: setValue() passes it to the NumericText, which does the fitting to the
 * width, and valueFont() asks that same widget for the result.
 */
#include "StatTile.h"

#include "NumericText.h"
#include "StyledLabel.h"
#include "SymbolBadge.h"
#include "Typography.h"

#include <QVBoxLayout>

namespace {
constexpr int tilePadding = 16;
constexpr qreal valuePixelSize = 26;
constexpr qreal minimumValueScale = 0.7;
} // namespace

StatTile::StatTile(const QString& value, const QString& label, const QString& symbol, ColorRole tint,
                   QWidget* parent)
    : Card(tilePadding, new QWidget, parent) {
    // No member keeps the badge, since its symbol and tint stay as built; content() owns it as its
    // parent.
    auto* icon = new SymbolBadge(symbol, tint, 15, 30, SymbolBadge::Backdrop::RoundedSquare, content());

    m_value = new NumericText(content());
    // Equal-width digits keep the figure from shifting sideways when one digit replaces another.
    m_value->setFont(Typography::monospacedDigits(
        Typography::rounded(Typography::system(valuePixelSize, QFont::DemiBold))));
    // At this limit the 26 px font goes down to 18.2 px.
    m_value->setMinimumScaleFactor(minimumValueScale);
    m_value->setText(value);

    m_label = new StyledLabel(label, TextStyle::Callout, ColorRole::SecondaryText, content());
    // Longer languages take a second line rather than cut the label.
    m_label->setWordWrap(true);

    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(icon, 0, Qt::AlignLeft);
    layout->addWidget(m_value);
    layout->addWidget(m_label);
}

QString StatTile::value() const {
    return m_value->text();
}

void StatTile::setValue(const QString& value) {
    m_value->setText(value);
}

QString StatTile::label() const {
    return m_label->text();
}

QFont StatTile::valueFont() const {
    // The current text is passed because the fitted size depends on the text as well as on the
    // width.
    return m_value->fittedFont(m_value->text());
}
