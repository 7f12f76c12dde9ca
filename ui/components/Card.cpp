/*
 * Holds one content widget in a padded layout and paints the card's background behind it, painting
 * again when the colour scheme changes.
 */
#include "Card.h"

#include "Shapes.h"
#include "Theme.h"

#include <QPainter>
#include <QVBoxLayout>

Card::Card(int padding, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_padding(padding)
    , m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(0);
    if (content)
        setContent(content);
}

void Card::setContent(QWidget* content) {
    // Deleting a widget also takes its item out of the layout; on the first call this deletes
    // null, which does nothing.
    delete m_content;
    m_content = content;
    if (!content)
        return;
    // Given more height than it needs, content stays at the top unless it grows to fill the card.
    const bool grows = content->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
    // An empty alignment lets the content fill its cell, while AlignTop limits the height alone
    // and leaves the width stretched.
    m_layout->addWidget(content, 0, grows ? Qt::Alignment() : Qt::AlignTop);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Shapes::paintCard(painter, rect(), Shapes::kCardRadius, this);
}

void Card::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (Theme::isSchemeChange(event))
        update();
}
