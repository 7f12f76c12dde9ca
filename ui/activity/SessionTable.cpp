/*
 * Shows session rows as a flat, display-only table. setRows() hands the list to the model and then
 * fixes the table's height from the row count, so the surrounding page does the scrolling. The
 * view asks the model for counts and text, while the cell delegate also reads the model's row
 * objects directly, because stripe, tint and symbol are not offered through data().
 */
#include "SessionTable.h"

#include "Controls.h"
#include "Symbols.h"
#include "Theme.h"
#include "TintColor.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

using ActivityPresentation::SessionRow;

namespace {

// The values are the model's column numbers: data(), the delegate, the header titles and the
// section widths all depend on this order, and columnCount() gives the matching 3.
enum Column { Started, Length, Ended };

// Paints a cell: the stripe of odd rows across the whole row, then the text (with the end label's symbol),
// 16 in from the table's outer edges.
class SessionCellDelegate : public QStyledItemDelegate {
public:
    SessionCellDelegate(SessionTable* table)
        : QStyledItemDelegate(table)
        , m_table(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Goes from the table to its model and takes the row by number, so an index from another
        // model, such as a sorting proxy, would pick the wrong row.
        const SessionRow& row = m_table->rows().rows().at(index.row());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Each cell fills its own full rectangle before any padding is taken off; with the grid
        // off, the pieces join into one stripe.
        if (row.striped)
            painter->fillRect(option.rect, Theme::color(ColorRole::SecondaryText, m_table, 0.05));
        // Only the outer sides are padded: the last column is 130 + 16 = 146 wide, so 130 remain
        // for symbol and text.
        QRect box = option.rect;
        if (index.column() == Started)
            box.setLeft(box.left() + SessionTable::sidePadding);
        if (index.column() == Ended)
            box.setRight(box.right() - SessionTable::sidePadding);
        QColor ink = Theme::color(ColorRole::PrimaryText, m_table);
        QFont font = m_table->font();
        if (index.column() == Length)
            font = Typography::monospacedDigits(font);
        if (index.column() == Ended) {
            ink = tintColor(row.ended.tint, m_table);
            const int side = QFontMetrics(font).height();
            // The symbol is a square as high as the font's line, centred in the row. pixelSize()
            // is -1 for a font set in points; the size is then 0.8 of that height, for example
            // 12.8 for a height of 16.
            Symbols::draw(*painter, QRectF(box.left(), box.center().y() - side / 2.0, side, side),
                          row.ended.symbol, ink, font.pixelSize() > 0 ? font.pixelSize() : side * 0.8);
            box.setLeft(box.left() + side + 5);
        }
        painter->setFont(font);
        painter->setPen(ink);
        // Elides to the width left after the padding and the symbol, so long text ends in an
        // ellipsis instead of being cut off.
        painter->drawText(
            box, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, box.width()));
        painter->restore();
    }

private:
    SessionTable* m_table;
};

} // namespace

void SessionTableModel::setRows(const QList<SessionRow>& rows) {
    // A reset makes the view discard its layout and repaint, so an equal list stops here.
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int SessionTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SessionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant SessionTableModel::data(const QModelIndex& index, int role) const {
    // Other roles get an empty value; colours and fonts are the delegate's work.
    if (!index.isValid() || index.row() >= m_rows.size() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const SessionRow& row = m_rows.at(index.row());
    switch (index.column()) {
    case Started:
        return row.started;
    case Length:
        return row.length;
    case Ended:
        return row.ended.text;
    }
    return {};
}

QVariant SessionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titles{ActivityPresentation::Text::startedColumn(),
                                    ActivityPresentation::Text::lengthColumn(),
                                    ActivityPresentation::Text::endedColumn()};
    // value() gives an empty string for a section outside 0 to 2.
    return titles.value(section);
}

SessionTable::SessionTable(QWidget* parent)
    : QTableView(parent) {
    // Comes before the header calls below: the modes and widths per column need sections that
    // exist, and these come from the model.
    setModel(&m_model);
    setItemDelegate(new SessionCellDelegate(this));
    setAccessibleName(tr("Sessions"));
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed rows keep the height computed in setRows() true.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    // The first column takes what the fixed ones leave: in a table 600 wide, 600 - 90 - 146 = 364.
    horizontalHeader()->setSectionResizeMode(Started, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(Length, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(Ended, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(Length, lengthWidth);
    horizontalHeader()->resizeSection(Ended, endedWidth + sidePadding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SessionTable::setRows(const QList<SessionRow>& rows) {
    m_model.setRows(rows);
    // 100 rows give 3600; an empty list gives 0, so the table then takes no height.
    setFixedHeight(static_cast<int>(rows.size()) * rowHeight);
}
