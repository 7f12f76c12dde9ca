/*
 * Keeps a label's text colour in its palette, worked out from a role and an opacity, and
 * optionally paints the text itself on one elided line. Changes of role, opacity or colour scheme
 * all end in applyColour(), and both ways of painting use the palette colour it sets.
 */
#include "StyledLabel.h"

#include <QPainter>
#include <QStyle>

StyledLabel::StyledLabel(const QString& text, const QFont& font, ColorRole role, QWidget* parent)
    : QLabel(text, parent)
    , m_role(role) {
    // Its texts may carry names from outside (a program's), never markup of ours.
    setTextFormat(Qt::PlainText);
    setFont(font);
    applyColour();
}

StyledLabel::StyledLabel(const QString& text, TextStyle style, ColorRole role, QWidget* parent)
    : StyledLabel(text, Typography::font(style), role, parent) {}

void StyledLabel::setRole(ColorRole role) {
    if (role == m_role)
        return;
    m_role = role;
    applyColour();
}

void StyledLabel::setOpacity(qreal opacity) {
    m_opacity = opacity;
    applyColour();
}

void StyledLabel::setOneLine(bool oneLine) {
    m_oneLine = oneLine;
    // Wrapping is turned off for either value, so a caller that wants it sets it after this call.
    setWordWrap(false);
    // minimumSizeHint() depends on the flag, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize StyledLabel::minimumSizeHint() const {
    if (!m_oneLine)
        return QLabel::minimumSizeHint();
    // May shrink to an ellipsis.
    const QSize hint = QLabel::minimumSizeHint();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + contentsMargins().left() +
                contentsMargins().right(),
            hint.height()};
}

void StyledLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (Theme::isSchemeChange(event))
        applyColour();
}

void StyledLabel::paintEvent(QPaintEvent* event) {
    if (!m_oneLine) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    // QLabel's own painting is bypassed here, so the colour set by applyColour() has to be picked
    // up by hand.
    painter.setPen(palette().color(QPalette::WindowText));
    // visualAlignment() swaps left and right in right-to-left layouts, which drawText() would not
    // do for a plain alignment flag.
    painter.drawText(area, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

void StyledLabel::applyColour() {
    // Starting from the current palette leaves its other colours as they are.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Theme::color(m_role, this, m_opacity));
    setPalette(colours);
}
