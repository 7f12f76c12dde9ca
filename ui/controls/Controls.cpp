/*
 * Provides small themed widgets that keep Qt's own behaviour for clicks, focus and values but
 * mostly paint themselves. Colours are looked up while painting, except in the label, which keeps
 * its colour in the palette and renews it on a scheme change. Controls that mirror are laid out
 * from the leading edge, and either single rectangles or the whole painter are then turned to the
 * layout direction. Size hints and paint methods share the same paddings, so a change to one needs
 * the same change in the other. At the end, a timer runs only while its owner is visible.
 */
#include "Controls.h"

#include "Accessibility.h"
#include "Mirroring.h"
#include "Motion.h"
#include "Shapes.h"
#include "Symbols.h"
#include "Theme.h"
#include "TintColor.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

// TintLabel

TintLabel::TintLabel(const QFont& font, ViewTint tint, QWidget* parent)
    : QLabel(parent)
    , m_tint(tint) {
    // Its texts may carry names from outside (a program's), never markup of ours.
    setTextFormat(Qt::PlainText);
    setFont(font);
    applyTint();
}

void TintLabel::setTint(ViewTint tint) {
    if (tint == m_tint)
        return;
    // Stored before applyTint(), which reads the member to find the colour.
    m_tint = tint;
    applyTint();
}

// Changes a copy of the font and sets it back, as font() gives no writable access. The capitals
// exist only in the drawing: text() keeps its original case.
void TintLabel::setEyebrowStyle(qreal letterSpacing) {
    QFont f = font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setCapitalization(QFont::AllUppercase);
    setFont(f);
}

void TintLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (Theme::isSchemeChange(event))
        applyTint();
}

void TintLabel::applyTint() {
    QPalette p = palette();
    // setPalette() sends a change event back to this label. When the colour already matches, the
    // early return ends that round instead of setting the palette again. Only WindowText is
    // compared, so both roles must always be set together.
    const QColor colour = tintColor(m_tint, this);
    if (p.color(QPalette::WindowText) == colour)
        return;
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

// SymbolIcon

SymbolIcon::SymbolIcon(const QString& name, ViewTint tint, qreal pixelSize, QSize box, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_tint(tint)
    , m_pixelSize(pixelSize) {
    // The box is fixed apart from the symbol's own size, so swapping symbols later does not move
    // the layout around it.
    setFixedSize(box);
    Accessibility::hide(this);
}

void SymbolIcon::setSymbol(const QString& name, ViewTint tint) {
    if (name == m_name && tint == m_tint)
        return;
    m_name = name;
    m_tint = tint;
    update();
}

void SymbolIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Symbols::draw(painter, rect(), m_name, tintColor(m_tint, this), m_pixelSize);
}

// ThinProgressBar

ThinProgressBar::ThinProgressBar(qreal thickness, QWidget* parent)
    : QProgressBar(parent)
    , m_thickness(thickness) {
    // QProgressBar holds whole numbers, so the fraction is kept in thousandths.
    setRange(0, 1000);
    setTextVisible(false);
    // Rounds up and leaves about a pixel above and below: a thickness of 4.5 gives a height of 7.
    setFixedHeight(static_cast<int>(std::ceil(thickness)) + 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ThinProgressBar::setFraction(double fraction) {
    // Clamped before scaling, so 1.7 becomes 1000 and -0.2 becomes 0, both within the range.
    // QProgressBar ignores values outside it. 0.4567 is rounded to 457.
    setValue(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 1000)));
}

void ThinProgressBar::setTint(ViewTint tint) {
    if (tint == m_tint)
        return;
    m_tint = tint;
    update();
}

void ThinProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Mirroring::followDirection(painter, *this);
    const QRectF track(0, (height() - m_thickness) / 2, width(), m_thickness);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::SecondaryText, this, 0.2));
    painter.drawPath(Shapes::capsule(track));
    // The divisor is at least 1, so an empty range does not divide by zero. Until a value is set
    // QProgressBar reports -1, which gives -0.001 here and leaves just the track.
    const double fraction = static_cast<double>(value() - minimum()) / std::max(1, maximum() - minimum());
    if (fraction <= 0)
        return;
    QRectF filled = track;
    // Never narrower than it is thick, so a tiny share still shows as a round dot: 0.2 % of a 200
    // wide track would be 0.4.
    filled.setWidth(std::max(m_thickness, track.width() * fraction));
    painter.setBrush(tintColor(m_tint, this));
    painter.drawPath(Shapes::capsule(filled));
}

// HoverButton

void HoverButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // Kept for the subclasses, which read it when they paint; hence the repaint on entering and
    // leaving.
    m_hovered = true;
    update();
}

void HoverButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

// ChipButton

ChipButton::ChipButton(const QString& text, const QString& tooltip, QWidget* parent)
    : HoverButton(parent) {
    setText(text);
    setToolTip(tooltip);
    setFont(Typography::rounded(Typography::font(TextStyle::Callout, QFont::DemiBold)));
    setMinimumHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    m_hoverEase = Motion::animation(Motion::easeOut(), 120, this);
    connect(m_hoverEase, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // The target is read on each tick and the start is fixed by easeHover(). Leaving at an
        // amount of 0.6 thus passes 0.3 when the eased value is 0.5, and ends at 0.
        const double target = m_hovered ? 1 : 0;
        m_hoverAmount = m_hoverFrom + (target - m_hoverFrom) * value.toDouble();
        update();
    });
}

void ChipButton::enterEvent(QEnterEvent* event) {
    // The base class must run first: it sets m_hovered, which easeHover() and the ticks take as
    // their target.
    HoverButton::enterEvent(event);
    easeHover();
}

void ChipButton::leaveEvent(QEvent* event) {
    HoverButton::leaveEvent(event);
    easeHover();
}

void ChipButton::hideEvent(QHideEvent* event) {
    HoverButton::hideEvent(event);
    // Stopped before the reset, so that no later tick overwrites it. The chip comes back without a
    // leftover highlight.
    m_hoverEase->stop();
    m_hovered = false;
    m_hoverAmount = 0;
}

void ChipButton::easeHover() {
    // Starting a running animation does nothing in Qt, so it is stopped first. The amount reached
    // so far becomes the new start, which keeps the highlight from jumping when the pointer turns
    // back midway.
    m_hoverEase->stop();
    m_hoverFrom = m_hoverAmount;
    if (Motion::reduceMotion()) {
        m_hoverAmount = m_hovered ? 1 : 0;
        update();
        return;
    }
    m_hoverEase->start();
}

void ChipButton::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    // Separate from the button's checked state: a click does not change it, the owner has to call
    // this.
    m_selected = selected;
    update();
}

QSize ChipButton::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 12, 28};
}

void ChipButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    const QPainterPath shape = Shapes::continuousRect(box, 7);
    painter.setPen(Qt::NoPen);
    // A selected chip looks the same when hovered or pressed, since the gradient uses neither
    // state.
    if (m_selected) {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        const QColor orange = Theme::color(ColorRole::Orange, this);
        gradient.setColorAt(0, orange.lighter(112));
        gradient.setColorAt(1, orange.darker(108));
        painter.setBrush(gradient);
    } else {
        // Hovering raises the opacity from 0.07 to 0.11 as the ease runs; pressing switches to
        // 0.16 at once.
        const qreal opacity = isDown() ? 0.16 : 0.07 + 0.04 * m_hoverAmount;
        painter.setBrush(Theme::color(ColorRole::PrimaryText, this, opacity));
    }
    painter.drawPath(shape);
    painter.setPen(m_selected ? QColor(Qt::white) : Theme::color(ColorRole::PrimaryText, this));
    painter.setFont(font());
    painter.drawText(box, Qt::AlignCenter, text());
}

// CircleButton

CircleButton::CircleButton(const QString& symbol, const QString& accessibleName, QWidget* parent)
    : HoverButton(parent)
    , m_symbol(symbol) {
    setAccessibleName(accessibleName);
    setFixedSize(30, 30);
    setCursor(Qt::PointingHandCursor);
}

void CircleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed is tested first, because a pressed button is normally hovered too.
    const qreal opacity = isDown() ? 0.18 : m_hovered ? 0.13 : 0.08;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::PrimaryText, this, opacity));
    painter.drawEllipse(QRectF(rect()));
    Symbols::draw(painter, rect(), m_symbol, Theme::color(ColorRole::PrimaryText, this), 11);
}

bool CircleButton::hitButton(const QPoint& pos) const {
    // Accepts only points inside the circle, comparing squares to avoid a root. At 30 wide the
    // limit is 225: the corner (0, 0) gives 15² + 15² = 450 and misses, while (15, 0) gives 225
    // and still hits.
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    return d.x() * d.x() + d.y() * d.y() <= width() * width() / 4.0;
}

// PlainButton

PlainButton::PlainButton(const QString& text, const QString& symbol, const QFont& font, ViewTint tint,
                         QWidget* parent)
    : HoverButton(parent)
    , m_symbol(symbol)
    , m_tint(tint) {
    setText(text);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
}

QSize PlainButton::sizeHint() const {
    // A square symbol as high as the text plus a gap of 2, the same step paintEvent() takes before
    // the text. With a font height of 16 and text 60 wide, the hint is 18 + 60 + 4 = 82 by 20.
    const int symbolWidth = m_symbol.isEmpty() ? 0 : fontMetrics().height() + 2;
    return {symbolWidth + fontMetrics().horizontalAdvance(text()) + 4, fontMetrics().height() + 4};
}

void PlainButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = tintColor(m_tint, this, isDown() ? 0.6 : m_hovered ? 0.8 : 1.0);
    qreal x = 2;
    if (!m_symbol.isEmpty()) {
        const qreal side = fontMetrics().height();
        // x counts from the leading edge throughout, and each rectangle is mapped just before
        // drawing. The painter itself stays unmirrored, so the text is not drawn backwards.
        Symbols::draw(painter, Mirroring::visual(*this, QRectF(x, (height() - side) / 2, side, side)),
                      m_symbol, colour, font().pixelSize());
        x += side + 2;
    }
    painter.setPen(colour);
    painter.setFont(font());
    painter.drawText(Mirroring::visual(*this, QRectF(x, 0, width() - x, height())),
                     Qt::AlignVCenter | Mirroring::leading(*this), text());
}

// PillButton

PillButton::PillButton(const QString& text, const QString& symbol, bool prominent, int minimumLabelWidth,
                       QWidget* parent)
    : QPushButton(text, parent)
    , m_symbol(symbol)
    , m_prominent(prominent)
    , m_minimumLabelWidth(minimumLabelWidth) {
    setFont(Typography::font(TextStyle::Body, prominent ? QFont::DemiBold : QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PillButton::sizeHint() const {
    const int symbolWidth = m_symbol.isEmpty() ? 0 : fontMetrics().height() + 4;
    // The minimum applies to symbol and text together, so buttons given the same minimum come out
    // equally wide while their labels fit. With a font height of 16, a symbol and text 50 wide
    // make 20 + 50 = 70; a minimum of 90 raises that to 90, and the padding of 32 makes 122.
    const int label = std::max(m_minimumLabelWidth, symbolWidth + fontMetrics().horizontalAdvance(text()));
    // A menu button is sized to its title and chevron.
    const int padding = menu() ? 8 + fontMetrics().height() : 32;
    return {label + padding, 34};
}

void PillButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the smoothed edge within the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill;
    QColor ink;
    // A menu button has no background: fill stays a default QColor, which is invalid, and the
    // block that paints the shape is skipped. Pressing and hovering show in the ink instead.
    if (menu()) {
        ink = Theme::color(ColorRole::SecondaryText, this, isDown() ? 0.6 : underMouse() ? 0.85 : 1.0);
    } else if (m_prominent) {
        fill = Theme::color(ColorRole::Orange, this);
        if (isDown())
            fill = fill.darker(115);
        else if (underMouse())
            fill = fill.lighter(106);
        ink = Qt::white;
    } else {
        fill = Theme::color(ColorRole::PrimaryText, this, isDown() ? 0.16 : underMouse() ? 0.12 : 0.08);
        ink = Theme::color(ColorRole::PrimaryText, this);
    }
    if (fill.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(Shapes::continuousRect(box, 9));
    }
    // Qt sets this attribute on the window once focus has moved by keyboard, so a mouse click
    // alone does not bring up the ring.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange) && !menu()) {
        painter.setPen(QPen(Theme::color(ColorRole::Accent, this, 0.7), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(Shapes::continuousRect(box.adjusted(1, 1, -1, -1), 8));
    }
    const QFontMetrics metrics = fontMetrics();
    const int symbolWidth = m_symbol.isEmpty() ? 0 : metrics.height() + 4;
    const int content = symbolWidth + metrics.horizontalAdvance(text()) + (menu() ? metrics.height() : 0);
    // Symbol and text are centred as one group: content of 70 in a width of 122 starts at 26. A
    // menu button starts at 4 instead, which leaves its chevron right after the title.
    qreal x = menu() ? 4 : (width() - content) / 2.0;
    if (!m_symbol.isEmpty()) {
        const qreal side = metrics.height();
        Symbols::draw(painter, Mirroring::visual(*this, QRectF(x, (height() - side) / 2, side, side)),
                      m_symbol, ink, font().pixelSize());
        x += symbolWidth;
    }
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(Mirroring::visual(*this, QRectF(x, 0, width() - x, height())),
                     Qt::AlignVCenter | Mirroring::leading(*this), text());
    if (menu()) {
        // A small chevron says the button opens a menu.
        const qreal cx =
            Mirroring::visual(*this, QRectF(x + metrics.horizontalAdvance(text()), 0, metrics.height(), 0))
                .center()
                .x();
        // Only the chevron's centre is mapped to the layout direction; its shape is symmetric and
        // needs no mirroring.
        const qreal cy = height() / 2.0;
        QPen pen(ink, 1.5);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawPolyline(QPolygonF({{cx - 3.5, cy - 1.5}, {cx, cy + 2}, {cx + 3.5, cy - 1.5}}));
    }
}

// SwitchRow

namespace {

constexpr QSizeF switchSize(32, 18);

// The switch's track and knob at `left`, centred in `box`'s height; dimmed while disabled.
void paintSwitch(QPainter& painter, const QAbstractButton& box, qreal left) {
    // Mirroring, opacity, pen and brush all change below; the matching restore() hands the painter
    // back as the caller had it.
    painter.save();
    // Drawn as at the leading edge; on sits at the trailing end of the track.
    Mirroring::followDirection(painter, box);
    const QRectF track(left, (box.height() - switchSize.height()) / 2, switchSize.width(),
                       switchSize.height());
    if (!box.isEnabled())
        painter.setOpacity(0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(box.isChecked() ? Theme::color(ColorRole::Accent, &box)
                                     : Theme::color(ColorRole::SecondaryText, &box, 0.3));
    painter.drawPath(Shapes::capsule(track));
    const qreal knob = switchSize.height() - 4;
    // The knob is 18 - 4 = 14 wide with a gap of 2 around it. In a track 32 wide it therefore sits
    // 2 from the start when off and 32 - 2 - 14 = 16 when on.
    const qreal knobX = box.isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(knobX, track.top() + 2, knob, knob));
    // Drawn 2 outside the track, so a caller needs some room around it or the widget's edge cuts
    // the ring off.
    if (box.hasFocus() && box.window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(Theme::color(ColorRole::Accent, &box, 0.6), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(Shapes::capsule(track.adjusted(-2, -2, 2, 2)));
    }
    painter.restore();
}

} // namespace

SwitchRow::SwitchRow(const QString& symbol, const QString& title, QWidget* parent)
    : QCheckBox(title, parent)
    , m_symbol(symbol) {
    setFont(Typography::font(TextStyle::Body));
    setCursor(Qt::PointingHandCursor);
}

QSize SwitchRow::sizeHint() const {
    // Symbol 18, gap 8, text, gap 8, then the switch. paintEvent() places its parts by these same
    // numbers; its text starts at 18 + 8 = 26.
    return {18 + 8 + fontMetrics().horizontalAdvance(text()) + 8 + static_cast<int>(switchSize.width()),
            std::max(fontMetrics().height(), 22)};
}

bool SwitchRow::hitButton(const QPoint& pos) const {
    // The whole row toggles. QCheckBox itself would accept clicks only where its style places the
    // box and label, which is not where this row draws them.
    return rect().contains(pos);
}

void SwitchRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal h = height();
    // A font sized in points reports a pixel size of -1, hence the fallback to 13.
    Symbols::draw(painter, Mirroring::visual(*this, QRectF(0, 0, 18, h)), m_symbol,
                  Theme::color(ColorRole::SecondaryText, this),
                  font().pixelSize() > 0 ? font().pixelSize() : 13);
    painter.setPen(Theme::color(ColorRole::PrimaryText, this));
    painter.setFont(font());
    painter.drawText(Mirroring::visual(*this, QRectF(26, 0, width() - 26 - switchSize.width() - 8, h)),
                     Qt::AlignVCenter | Mirroring::leading(*this), text());
    // Given in unmirrored coordinates, since paintSwitch() mirrors the painter itself. Mapping the
    // position here as well would turn it twice.
    paintSwitch(painter, *this, width() - switchSize.width());
}

// Switch

Switch::Switch(const QString& accessibleName, QWidget* parent)
    : QCheckBox(parent) {
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Switch::sizeHint() const {
    // Room for the focus ring around the track.
    return (switchSize + QSizeF(4, 6)).toSize();
}

bool Switch::hitButton(const QPoint& pos) const {
    // Clicks count on the margin around the track too, not just where a style would put a check
    // box.
    return rect().contains(pos);
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSwitch(painter, *this, 2);
}

// PopupPicker

PopupPicker::PopupPicker(const QString& accessibleName, QWidget* parent)
    : QComboBox(parent) {
    setAccessibleName(accessibleName);
    setFont(Typography::font(TextStyle::Body));
    setCursor(Qt::PointingHandCursor);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PopupPicker::sizeHint() const {
    // As wide as the longest choice, so that the row does not jump when the choice changes.
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    // With a font height of 16 and a widest choice of 80, this is 10 + 80 + 8 + 16 + 4 = 118.
    // paintEvent() takes away 10, 16 and 8 and has 84 left for the text, enough for any choice.
    // With no choices only the paddings and chevron remain.
    return {10 + widest + 8 + fontMetrics().height() + 4, std::max(26, fontMetrics().height() + 10)};
}

void PopupPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // underMouse() can be true for a disabled widget as well, so the highlight also asks for
    // isEnabled().
    const bool hovered = underMouse() && isEnabled();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::PrimaryText, this, hovered ? 0.12 : 0.07));
    painter.drawPath(Shapes::continuousRect(box, 7));
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(Theme::color(ColorRole::Accent, this, 0.7), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(Shapes::continuousRect(box.adjusted(1, 1, -1, -1), 6));
    }
    const QColor ink = Theme::color(ColorRole::PrimaryText, this);
    const qreal chevron = fontMetrics().height();
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(Mirroring::visual(*this, QRectF(10, 0, width() - 10 - chevron - 8, height())),
                     Qt::AlignVCenter | Mirroring::leading(*this), currentText());
    // Up and down chevrons: a list opens here.
    const qreal cx = Mirroring::visual(*this, QRectF(width() - 8 - chevron, 0, chevron, 0)).center().x();
    const qreal cy = height() / 2.0;
    QPen pen(Theme::color(ColorRole::SecondaryText, this), 1.4);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({{cx - 3, cy - 2}, {cx, cy - 5}, {cx + 3, cy - 2}}));
    painter.drawPolyline(QPolygonF({{cx - 3, cy + 2}, {cx, cy + 5}, {cx + 3, cy + 2}}));
}

// SegmentedPicker

namespace {

// One choice of a SegmentedPicker. It draws only its own highlight; the shared background comes
// from the picker, which as the parent is painted beneath it.
class Segment : public HoverButton {
public:
    Segment(const QString& text, QWidget* parent)
        : HoverButton(parent) {
        setText(text);
        setCheckable(true);
        setFont(Typography::font(TextStyle::Callout, QFont::Medium));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(26);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 16, 26}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            painter.setOpacity(0.45);
        // Checked comes before hovered, so the selected segment does not change under the pointer.
        if (isChecked()) {
            const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
            painter.setPen(QPen(Theme::color(ColorRole::Separator, this), 0.5));
            painter.setBrush(
                Theme::color(Theme::isDark(this) ? ColorRole::TertiaryText : ColorRole::WindowBackground,
                             this, Theme::isDark(this) ? 0.45 : 1.0));
            painter.drawPath(Shapes::continuousRect(box, 6));
        } else if (m_hovered) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::PrimaryText, this, 0.05));
            painter.drawPath(Shapes::continuousRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6));
        }
        painter.setPen(Theme::color(ColorRole::PrimaryText, this));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

SegmentedPicker::SegmentedPicker(const QString& title, const QStringList& labels, QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(title);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < labels.size(); ++i) {
        auto* button = new Segment(labels[i], this);
        m_segments.append(button);
        layout->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            // A click has already toggled the button, so clicking the selected segment has just
            // unchecked it; setSelected() checks it again and clears the others. It runs before
            // the signal, so a receiver asking selected() gets the new index. picked() is also
            // sent when the choice stays the same.
            setSelected(i);
            emit picked(i);
        });
    }
    setFixedHeight(26);
}

void SegmentedPicker::setSelected(std::optional<int> index) {
    // No index, or one outside the row, clears every segment. setChecked() does not emit
    // clicked(), so selecting from code does not send picked().
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments[i]->setChecked(index && *index == i);
}

std::optional<int> SegmentedPicker::selected() const {
    for (int i = 0; i < m_segments.size(); ++i) {
        if (m_segments[i]->isChecked())
            return i;
    }
    return std::nullopt;
}

QAbstractButton* SegmentedPicker::segment(int index) const {
    // value() returns null for an index outside the list, so callers must check the result.
    return m_segments.value(index);
}

void SegmentedPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::PrimaryText, this, 0.07));
    painter.drawPath(Shapes::continuousRect(rect(), 8));
}

// Divider

Divider::Divider(int inset, QWidget* parent)
    : QWidget(parent)
    , m_inset(inset) {
    Accessibility::hide(this);
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Divider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The inset is taken off both ends: 10 in a width of 200 leaves a line of 180.
    painter.fillRect(QRect(m_inset, 0, width() - 2 * m_inset, 1), Theme::color(ColorRole::Separator, this));
}

// ShownTimer

ShownTimer::ShownTimer(QWidget* owner, int intervalMs)
    : QObject(owner)
    , m_owner(owner) {
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ShownTimer::timeout);
    // Showing and hiding reach this object through the filter, so the owner needs no code of its
    // own for it. follow() then settles the state for an owner that is already visible.
    owner->installEventFilter(this);
    follow();
}

void ShownTimer::setWanted(bool wanted) {
    m_wanted = wanted;
    follow();
}

void ShownTimer::follow() {
    // An active timer is left alone, because starting it again would restart its interval, and
    // repeated calls could keep it from ever firing. After a pause the first timeout comes a full
    // interval later.
    const bool run = m_wanted && m_owner->isVisible();
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run)
        m_timer.stop();
}

bool ShownTimer::eventFilter(QObject*, QEvent* event) {
    // The event only says when to look; follow() decides by isVisible(). Returning false lets the
    // event go on to the owner.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        follow();
    return false;
}

QFont roundedDigits(qreal pixelSize, QFont::Weight weight) {
    // Digits of equal width keep a changing number from shifting its neighbours: 111 takes as much
    // room as 888.
    return Typography::monospacedDigits(Typography::rounded(Typography::system(pixelSize, weight)));
}

// Leaves the label untouched when the text is the same. The label must not be null.
void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}
