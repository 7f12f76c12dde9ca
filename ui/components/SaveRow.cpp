/*
 * Builds a card row from a save by turning it into a SaveRowContent and spreading its symbol and
 * texts over a badge and labels. The constructor creates the widgets once; setSave() then refills
 * them in place, so the layout stays as built. The caption does not depend on the save and is left
 * alone.
 */
#include "SaveRow.h"

#include "SaveRowContent.h"
#include "StyledLabel.h"
#include "SymbolBadge.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int rowPadding = 18;
} // namespace

// Card receives an empty widget as its content, so content() is ready as the parent of everything
// made below.
SaveRow::SaveRow(const History::Save& save, bool emphasized, QWidget* parent)
    : Card(rowPadding, new QWidget, parent)
    , m_save(save)
    , m_emphasized(emphasized) {
    const SaveRowContent shown = SaveRowContent::of(save);
    m_icon =
        new SymbolBadge(shown.symbol, shown.tint.colour, 18, 38, SymbolBadge::Backdrop::Circle, content());

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    // Without emphasis m_caption stays null, which texts() checks before reading it.
    if (emphasized) {
        QFont font = Typography::font(TextStyle::Caption, QFont::DemiBold);
        font.setCapitalization(QFont::AllUppercase);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        m_caption =
            new StyledLabel(SaveRowContent::latestCaption(), font, ColorRole::SecondaryText, content());
        texts->addWidget(m_caption);
    }
    m_title = new StyledLabel(shown.title, TextStyle::Headline, ColorRole::PrimaryText, content());
    m_body = new StyledLabel(shown.body, TextStyle::Body, ColorRole::SecondaryText, content());
    m_body->setWordWrap(true);
    m_when = new StyledLabel(shown.when, TextStyle::Callout, ColorRole::TertiaryText, content());
    for (StyledLabel* label : {m_title, m_body, m_when})
        texts->addWidget(label);

    // The row's layout goes on content(), because a widget holds one layout and Card has already
    // set its own on the row.
    auto* row = new QHBoxLayout(content());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    // Aligned to the top, the badge stays beside the first lines when the body wraps and the row
    // grows.
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
}

void SaveRow::setSave(const History::Save& save) {
    // An equal save would give the same texts, so the labels are not touched.
    if (save == m_save)
        return;
    m_save = save;
    const SaveRowContent shown = SaveRowContent::of(save);
    m_icon->setSymbol(shown.symbol, shown.tint.colour);
    m_title->setText(shown.title);
    m_body->setText(shown.body);
    m_when->setText(shown.when);
}

QStringList SaveRow::texts() const {
    QStringList shown;
    if (m_caption)
        shown << m_caption->text();
    for (const StyledLabel* label : {m_title, m_body, m_when})
        shown << label->text();
    return shown;
}
