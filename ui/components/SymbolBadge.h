#pragma once

#include "Theme.h"

#include <QWidget>

// A symbol drawn in a colour role at a text size, centred in a fixed square, optionally on a
// backdrop of the same colour at 14 % opacity (a circle or a rounded square); dimmed while disabled.
// Decorative: it is left out of the accessibility tree, since the text beside it says the same.
// Main thread only.
class SymbolBadge : public QWidget {
    Q_OBJECT

public:
    enum class Backdrop { None, Circle, RoundedSquare };

    SymbolBadge(const QString& symbol, ColorRole tint, qreal pixelSize, int side,
                Backdrop backdrop = Backdrop::None, QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }
    ColorRole tint() const { return m_tint; }
    void setSymbol(const QString& symbol, ColorRole tint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_symbol;
    ColorRole m_tint;
    qreal m_pixelSize;
    Backdrop m_backdrop;
};
