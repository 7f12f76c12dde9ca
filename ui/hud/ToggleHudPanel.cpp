#include "ToggleHudPanel.h"

#include "ToggleHudRules.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr qreal kCornerRadius = 24;

QPainterPath panelShape(const QRectF& rect) {
    QPainterPath path;
    path.addRoundedRect(rect, kCornerRadius, kCornerRadius);
    return path;
}

} // namespace

ToggleHudPanel::ToggleHudPanel(bool translucent)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
    , m_translucent(translucent)
    , m_flame(new QWidget(this))
    , m_title(new QLabel(this))
    , m_detail(new QLabel(this)) {
    setObjectName(QStringLiteral("toggleHud"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ToggleHudRules::kSize, ToggleHudRules::kSize);

    m_flame->setFixedSize(70, 100);
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = font();
    titleFont.setPixelSize(17);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_detail->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_detail->setWordWrap(true);
    QFont detailFont = font();
    detailFont.setPixelSize(12);
    m_detail->setFont(detailFont);
    m_detail->setMaximumHeight(2 * QFontMetrics(detailFont).lineSpacing());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    column->addStretch();
    column->addWidget(m_flame, 0, Qt::AlignHCenter);
    column->addWidget(m_title);
    column->addWidget(m_detail);
    column->addStretch();
    applyColours();
}

void ToggleHudPanel::setContent(bool on, const QString& detail, AwakeLevel) {
    m_title->setText(ToggleHudRules::title(on));
    m_detail->setText(detail);
    setWindowTitle(m_title->text());
    setAccessibleName(m_title->text());
    setAccessibleDescription(detail);
}

QString ToggleHudPanel::title() const {
    return m_title->text();
}

QString ToggleHudPanel::detail() const {
    return m_detail->text();
}

void ToggleHudPanel::applyColours() {
    QPalette text = palette();
    text.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    m_title->setPalette(text);
    QPalette secondary = palette();
    secondary.setColor(QPalette::WindowText, palette().color(QPalette::PlaceholderText));
    m_detail->setPalette(secondary);
}

void ToggleHudPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Window);
    if (m_translucent)
        fill.setAlphaF(0.82);
    painter.fillPath(panelShape(rect()), fill);
}

void ToggleHudPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

void ToggleHudPanel::resizeEvent(QResizeEvent* event) {
    // Without a compositor the window itself is cut to the rounded shape.
    if (!m_translucent)
        setMask(QRegion(panelShape(rect()).toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}
