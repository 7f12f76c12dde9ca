/*
 * Builds and paints the small confirmation window. The constructor fixes the size, fonts and
 * layout once; setContent() then changes only the mood and the texts and refits the title. The
 * choice between translucent and opaque is made at construction and decides both the background's
 * alpha and whether the window is masked. Label colours are stored in palettes and must be renewed
 * when the scheme changes, while the background asks for its colours at each paint.
 */
#include "ToggleHudPanel.h"

#include "FlameView.h"
#include "Shapes.h"
#include "Theme.h"
#include "ToggleHudRules.h"
#include "Typography.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qreal kCornerRadius = 24;
// How much of what lies behind shows through the translucent panel.
constexpr qreal kMaterialOpacity = 0.86;

// Shared by the fill and the mask, so the painted corners and the cut window agree.
QPainterPath panelShape(const QRectF& rect) {
    return Shapes::continuousRect(rect, kCornerRadius);
}

} // namespace

ToggleHudPanel::ToggleHudPanel(bool translucent)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
    , m_translucent(translucent)
    , m_flame(new FlameView(this))
    , m_title(new QLabel(this))
    , m_detail(new QLabel(this)) {
    setObjectName(QStringLiteral("toggleHud"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Set here, before the native window exists, because a window's alpha channel is chosen when
    // it is created.
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ToggleHudRules::kSize, ToggleHudRules::kSize);

    m_flame->setFixedSize(70, 100);
    // The panel never becomes the active window, yet its flame moves.
    m_flame->setAnimatesWhenInactive(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(Typography::rounded(Typography::system(17, QFont::DemiBold)));
    m_detail->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_detail->setWordWrap(true);
    m_detail->setFont(Typography::font(TextStyle::Callout));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    // This stretch and the one at the end share the spare height, which keeps the column centred
    // when the detail wraps to more lines.
    column->addStretch();
    column->addWidget(m_flame, 0, Qt::AlignHCenter);
    column->addWidget(m_title);
    column->addWidget(m_detail);
    column->addStretch();
    applyColours();
}

// The flame follows `level` and the title follows `on`; nothing here reconciles them, so the
// caller must pass values that belong together.
void ToggleHudPanel::setContent(bool on, const QString& detail, AwakeLevel level) {
    m_flame->setMood(flameMood(level));
    m_title->setText(ToggleHudRules::title(on));
    // Must follow setText(), since it measures the label's current text.
    fitTitle();
    m_detail->setText(detail);
    setWindowTitle(m_title->text());
    setAccessibleName(m_title->text());
    setAccessibleDescription(detail);
}

// Starts from the full-size font at each call, so a short title after a long one returns to its
// normal size.
void ToggleHudPanel::fitTitle() {
    // The square's size is fixed; a title longer than the English one is set smaller to fit it.
    QFont font = Typography::rounded(Typography::system(17, QFont::DemiBold));
    const int room = width() - layout()->contentsMargins().left() - layout()->contentsMargins().right();
    const qreal needed = QFontMetricsF(font).horizontalAdvance(m_title->text());
    // The margins leave 220 - 36 = 184 px. A 17 px title that needs 230 px gets 17 * 184 / 230 =
    // 13.6, cut to 13 so that rounding does not widen it again.
    if (needed > room)
        font.setPixelSize(std::max(1, int(font.pixelSize() * room / needed)));
    m_title->setFont(font);
}

QString ToggleHudPanel::title() const {
    return m_title->text();
}

QString ToggleHudPanel::detail() const {
    return m_detail->text();
}

// Copies each label's own palette and replaces just the text colour, leaving its other roles
// alone.
void ToggleHudPanel::applyColours() {
    const auto colour = [this](QLabel* label, ColorRole role) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Theme::color(role, this));
        label->setPalette(palette);
    };
    colour(m_title, ColorRole::PrimaryText);
    colour(m_detail, ColorRole::SecondaryText);
}

void ToggleHudPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = rect();
    painter.fillPath(panelShape(panel),
                     Theme::color(ColorRole::WindowBackground, this, m_translucent ? kMaterialOpacity : 1.0));
    Shapes::strokeInside(painter, panel, kCornerRadius, 0.5, Theme::color(ColorRole::Separator, this));
}

// The palettes cover the labels only; update() is what repaints the background and border in the
// new scheme.
void ToggleHudPanel::changeEvent(QEvent* event) {
    if (Theme::isSchemeChange(event)) {
        applyColours();
        update();
    }
    QWidget::changeEvent(event);
}

void ToggleHudPanel::resizeEvent(QResizeEvent* event) {
    // Without a compositor the window itself is cut to the rounded shape.
    if (!m_translucent)
        setMask(QRegion(panelShape(rect()).toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}
