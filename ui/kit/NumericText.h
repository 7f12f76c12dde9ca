#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// One line of text, usually a number or a time, whose changed characters roll into place when it
// changes: with the default direction, counting up, each new character rises from below while the
// old one leaves upwards; unchanged characters (matched from the right, so "9:59" to "10:00"
// keeps the colon) slide to their new place. The roll runs only while the widget is visible and
// the desktop allows motion; otherwise the text just changes.
//
// Too long a text first shrinks, down to minimumScaleFactor() of the font, and then is elided at
// the end. The accessible name is the text. Main thread only.
class NumericText : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Up, Down };

    explicit NumericText(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // Text colour; an invalid colour (the default) means the primary text colour of the palette.
    void setColor(const QColor& colour);
    void setAlignment(Qt::Alignment alignment);
    void setDirection(Direction direction);
    // 1 (the default) never shrinks; 0.7 lets the text shrink to 70 % before it is elided.
    void setMinimumScaleFactor(qreal factor);
    qreal minimumScaleFactor() const { return m_minimumScale; }

    // True while a roll is running.
    bool isRolling() const;

    // The font actually used for `text` at the current width (shrunk when needed).
    QFont fittedFont(const QString& text) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRectF textRect() const;
    qreal originX(const QFontMetricsF& metrics, const QString& text) const;

    QString m_text;
    QString m_previous;
    QColor m_colour;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Direction m_direction = Direction::Up;
    qreal m_minimumScale = 1.0;
    qreal m_progress = 1.0;
    QVariantAnimation* m_roll;
};
