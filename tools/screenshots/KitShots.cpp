// The kit at a glance: every symbol, every text style and every colour role.
#include "Screenshots.h"

#include "Shapes.h"
#include "Symbols.h"
#include "Theme.h"
#include "Typography.h"

#include <QPainter>
#include <QWidget>

namespace {

// A widget whose picture comes from a function. The function also receives the widget, because
// colours are looked up through its palette: Shots::save() sets that palette before rendering, so
// one paint function serves both appearances.
class Sheet : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const QWidget*)>;
    Sheet(QSize size, Paint paint)
        : m_paint(std::move(paint)) {
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Painted before the callback runs, so the callback can draw straight on top of it.
        painter.fillRect(rect(), Theme::color(ColorRole::WindowBackground, this));
        m_paint(painter, this);
    }

private:
    Paint m_paint;
};

void paintSymbols(QPainter& p, const QWidget* w) {
    const QStringList names = Symbols::names();
    // The column count and the 250 by 44 cell are repeated in the sheet size of the kit render
    // below; change them together or symbols are cut off.
    const int columns = 4;
    const QColor ink = Theme::color(ColorRole::PrimaryText, w);
    for (int i = 0; i < names.size(); ++i) {
        // Fills row by row: symbol 5 is in column 1 of row 1, so its cell starts at 266, 60.
        const QRectF cell(16 + (i % columns) * 250, 16 + (i / columns) * 44, 250, 44);
        // A 32 pixel box in a 44 pixel cell leaves 6 above and below. The name starts at 40, 8
        // past the box.
        Symbols::draw(p, QRectF(cell.left(), cell.top() + 6, 32, 32), names[i], ink, 28);
        p.setPen(Theme::color(ColorRole::SecondaryText, w));
        p.setFont(Typography::font(TextStyle::Callout));
        p.drawText(cell.adjusted(40, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, names[i]);
    }
}

void paintText(QPainter& p, const QWidget* w) {
    struct Row {
        const char* label;
        QFont font;
    };
    // The last row chains the three font helpers and puts narrow and wide digits side by side,
    // where uneven advances would be easy to see.
    const Row rows[] = {
        {"Title 1", Typography::font(TextStyle::Title1)},
        {"Title 2", Typography::font(TextStyle::Title2)},
        {"Title 3 semibold", Typography::font(TextStyle::Title3, QFont::DemiBold)},
        {"Headline", Typography::font(TextStyle::Headline)},
        {"Body", Typography::font(TextStyle::Body)},
        {"Callout", Typography::font(TextStyle::Callout)},
        {"Subheadline medium", Typography::font(TextStyle::Subheadline, QFont::Medium)},
        {"Caption", Typography::font(TextStyle::Caption)},
        {"Caption 2", Typography::font(TextStyle::Caption2)},
        {"46 rounded 11:11 08:59",
         Typography::monospacedDigits(Typography::rounded(Typography::system(46, QFont::DemiBold)))},
    };
    qreal y = 16;
    for (const Row& row : rows) {
        p.setFont(row.font);
        p.setPen(Theme::color(ColorRole::PrimaryText, w));
        const QFontMetricsF metrics(row.font);
        // drawText() places the baseline, while y is the top of the line, so the ascent is added.
        // The step below then uses the row's own height, as the fonts differ in size.
        p.drawText(QPointF(16, y + metrics.ascent()), QString::fromLatin1(row.label));
        y += metrics.height() + 8;
    }
}

void paintColours(QPainter& p, const QWidget* w) {
    const std::pair<ColorRole, const char*> roles[] = {
        {ColorRole::Orange, "orange"},
        {ColorRole::Yellow, "yellow"},
        {ColorRole::Cyan, "cyan"},
        {ColorRole::Teal, "teal"},
        {ColorRole::Red, "red"},
        {ColorRole::Green, "green"},
        {ColorRole::Indigo, "indigo"},
        {ColorRole::Blue, "blue"},
        {ColorRole::Accent, "accent"},
        {ColorRole::PrimaryText, "primary text"},
        {ColorRole::SecondaryText, "secondary text"},
        {ColorRole::TertiaryText, "tertiary text"},
        {ColorRole::Separator, "separator"},
    };
    // The height follows the table: 13 roles give 40 + 28 * 13 = 404, so the card ends at 420. The
    // sheet's height of 460 is fixed and has to grow if many roles are added.
    Shapes::paintCard(p, QRectF(16, 16, 520, 40 + 28 * std::size(roles)), Shapes::kCardRadius, w);
    qreal y = 36;
    for (const auto& [role, label] : roles) {
        const QColor colour = Theme::color(role, w);
        p.setPen(Qt::NoPen);
        p.fillPath(Shapes::continuousRect(QRectF(36, y, 40, 20), 6), colour);
        p.setFont(Typography::font(TextStyle::Headline));
        p.setPen(colour);
        p.drawText(QPointF(92, y + 15), QString::fromLatin1(label));
        // The fill variant (for glows and tinted areas) beside the text colour.
        p.fillPath(Shapes::continuousRect(QRectF(220, y, 20, 20), 5), Theme::fillColor(role, w));
        p.setFont(Typography::font(TextStyle::Callout));
        p.setPen(Theme::color(ColorRole::SecondaryText, w));
        // The ratio is rounded to one decimal, so 4.48 would read as 4.5 here; the exact floor is
        // checked in ThemeTest.
        p.drawText(QPointF(260, y + 15),
                   QStringLiteral("%1   %2:1 on card")
                       .arg(colour.name())
                       .arg(Theme::contrastRatio(colour, Theme::color(ColorRole::SecondaryBackground, w)), 0,
                            'f', 1));
        y += 28;
    }
    // Continuous corners at several radii, and a capsule.
    for (int i = 0; i < 4; ++i) {
        // The radii are 8, 14, 20 and 26. The last card ends at 286 + 76 = 362, clear of the
        // capsule at 380.
        const QRectF r(560, 16 + i * 90, 150, 76);
        Shapes::paintCard(p, r, 8 + i * 6, w);
    }
    p.fillPath(Shapes::capsule(QRectF(560, 380, 150, 14)), Theme::fillColor(ColorRole::Teal, w, 0.55));
}

} // namespace

GLOWMERE_SCREENSHOTS(kit) {
    // Adding 3 before dividing rounds the rows up: 21 names need (21 + 3) / 4 = 6 rows, and the
    // sheet is 16 + 264 + 16 = 296 high. The width is four cells of 250 plus both margins.
    Sheet symbols(QSize(1032, 16 + 44 * ((Symbols::names().size() + 3) / 4) + 16), paintSymbols);
    shots.save(symbols, "kit-symbols");
    Sheet text(QSize(760, 420), paintText);
    shots.save(text, "kit-text");
    Sheet colours(QSize(730, 460), paintColours);
    shots.save(colours, "kit-colours");
}
