/*
 * Draws one line of text and, when it changes, rolls the differing characters from the old text to
 * the new. setText() keeps both texts and starts the spring animation, whose values go into
 * m_progress; paintEvent() draws the state for that progress. A progress of 1 means at rest, and
 * every path that stops the roll must set it, or the old text would stay partly visible. Text too
 * wide for the widget is first shrunk, then elided, and is not rolled.
 */
#include "NumericText.h"

#include "Motion.h"
#include "Theme.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QVariantAnimation>

#include <cmath>

namespace {

// Critically damped, so a digit never bounces past its place.
constexpr Spring kRoll{0.4, 1.0};

// Read as the label it looks like.
QAccessibleInterface* accessibleNumericText(const QString& className, QObject* object) {
    // The factory is asked about other classes too; nullptr leaves those to the next factory.
    if (className == QLatin1String("NumericText") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

NumericText::NumericText(QWidget* parent)
    : QWidget(parent)
    , m_roll(Motion::animation(kRoll, this)) {
    // The static runs the installation once per process, however many of these widgets are made.
    static const bool accessibleInstalled = (QAccessible::installFactory(accessibleNumericText), true);
    Q_UNUSED(accessibleInstalled);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_roll, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toReal();
        update();
    });
    // A critically damped spring only approaches 1, so its last value falls just short. Setting 1
    // exactly lets paintEvent() leave the rolling branch.
    connect(m_roll, &QVariantAnimation::finished, this, [this] {
        m_progress = 1.0;
        update();
    });
}

void NumericText::setText(const QString& text) {
    if (text == m_text)
        return;
    // A change during a roll starts from the whole text last set, not from the picture on screen:
    // "12" to "13" to "14" rolls from "13".
    m_previous = m_text;
    m_text = text;
    setAccessibleName(text);
    m_roll->stop();
    // Stopping leaves the progress wherever the roll was. At rest is the default; a hidden widget,
    // a first text or reduced motion keeps it.
    m_progress = 1.0;
    if (isVisible() && !m_previous.isEmpty() && !Motion::reduceMotion()) {
        m_progress = 0.0;
        m_roll->start();
    }
    updateGeometry();
    update();
}

void NumericText::setColor(const QColor& colour) {
    m_colour = colour;
    update();
}

void NumericText::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

// Needs no repaint, because the direction matters only while rolling; set it before setText() to
// have it apply from the first frame.
void NumericText::setDirection(Direction direction) {
    m_direction = direction;
}

void NumericText::setMinimumScaleFactor(qreal factor) {
    m_minimumScale = std::clamp(factor, 0.1, 1.0);
    updateGeometry();
    update();
}

bool NumericText::isRolling() const {
    return m_roll->state() == QAbstractAnimation::Running;
}

// Shrinks by the ratio of room to need, but not below the minimum scale. With 60 px for a text of
// 80 px, a 20 px font becomes 15 px; with a minimum of 0.9 it stops at 18 px and paintEvent()
// elides the rest.
QFont NumericText::fittedFont(const QString& text) const {
    QFont f = font();
    const qreal available = textRect().width();
    const qreal needed = QFontMetricsF(f).horizontalAdvance(text);
    if (needed <= available || available <= 0 || m_minimumScale >= 1.0)
        return f;
    const qreal scale = std::max(m_minimumScale, available / needed);
    // A font holds either a pixel or a point size, and pixelSize() is -1 for the latter. Pixel
    // sizes are whole, so they round down to stay within the room.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::floor(f.pixelSize() * scale))));
    else
        f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

// Measured with the unscaled font, so a layout with enough room gives the text its full size.
QSize NumericText::sizeHint() const {
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height())));
}

// A text that may shrink can be squeezed down to an ellipsis; otherwise its full width is the
// minimum.
QSize NumericText::minimumSizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal width =
        m_minimumScale < 1.0 ? metrics.horizontalAdvance(QStringLiteral("…")) : sizeHint().width();
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height())));
}

QRectF NumericText::textRect() const {
    return QRectF(rect());
}

qreal NumericText::originX(const QFontMetricsF& metrics, const QString& text) const {
    const QRectF r = textRect();
    const qreal width = metrics.horizontalAdvance(text);
    // Leading-aligned numbers start at the right in a right-to-left language; the digits keep their order.
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), m_alignment);
    if (alignment & Qt::AlignRight)
        return r.right() - width;
    if (alignment & Qt::AlignHCenter)
        return r.center().x() - width / 2;
    return r.left();
}

void NumericText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont f = fittedFont(m_text);
    painter.setFont(f);
    const QFontMetricsF metrics(f);
    const QRectF r = textRect();
    // Centres the line's height, then goes down by the ascent: a 20 px line with ascent 16 in a 30
    // px widget has its baseline at 5 + 16 = 21.
    const qreal baseline = r.top() + (r.height() - metrics.height()) / 2 + metrics.ascent();
    const QColor colour = m_colour.isValid() ? m_colour : Theme::color(ColorRole::PrimaryText, this);
    painter.setPen(colour);

    // The half pixel absorbs rounding, so a text that just fills the widget is not elided.
    const bool fits = metrics.horizontalAdvance(m_text) <= r.width() + 0.5;
    if (m_progress >= 1.0 || !fits) {
        const QString shown = fits ? m_text : metrics.elidedText(m_text, Qt::ElideRight, r.width());
        painter.drawText(QPointF(originX(metrics, shown), baseline), shown);
        return;
    }

    // Characters are paired from the right, where numbers keep their place values.
    const qreal p = m_progress;
    // With Up, the new character rises from one line below while the old one leaves above; Down
    // reverses both.
    const qreal travel = metrics.height() * (m_direction == Direction::Up ? 1 : -1);
    const qreal oldOrigin = originX(metrics, m_previous);
    const qreal newOrigin = originX(metrics, m_text);
    const qsizetype count = std::max(m_previous.size(), m_text.size());
    // Characters on their way in or out lie partly outside the text's rectangle and are cut there.
    painter.setClipRect(r);
    for (qsizetype k = 0; k < count; ++k) {
        // From "99" to "100", steps 0 and 1 pair each 9 with a 0; at step 2 this index is -1, so
        // the 1 comes in alone.
        const qsizetype oi = m_previous.size() - 1 - k;
        const qsizetype ni = m_text.size() - 1 - k;
        const qreal oldX = oi >= 0 ? oldOrigin + metrics.horizontalAdvance(m_previous.left(oi)) : 0;
        const qreal newX = ni >= 0 ? newOrigin + metrics.horizontalAdvance(m_text.left(ni)) : 0;
        // An unchanged character stays opaque and only slides sideways, as its place moves when
        // the text's width changes.
        if (oi >= 0 && ni >= 0 && m_previous[oi] == m_text[ni]) {
            painter.setOpacity(1.0);
            painter.drawText(QPointF(oldX + (newX - oldX) * p, baseline), QString(m_text[ni]));
            continue;
        }
        if (oi >= 0) {
            painter.setOpacity(std::clamp(1 - p, 0.0, 1.0));
            painter.drawText(QPointF(oldX, baseline - travel * p), QString(m_previous[oi]));
        }
        if (ni >= 0) {
            painter.setOpacity(std::clamp(p, 0.0, 1.0));
            painter.drawText(QPointF(newX, baseline + travel * (1 - p)), QString(m_text[ni]));
        }
    }
}

void NumericText::hideEvent(QHideEvent* event) {
    // No animation runs in a hidden window: the text simply is the new one when it shows again.
    m_roll->stop();
    m_progress = 1.0;
    QWidget::hideEvent(event);
}

void NumericText::changeEvent(QEvent* event) {
    // The size hints are measured from the font, so the layout has to ask again; a change of
    // colours needs only the repaint.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    if (Theme::isSchemeChange(event) || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}
