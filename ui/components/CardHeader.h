#pragma once

#include "Theme.h"

#include <QWidget>

class StyledLabel;
class SymbolBadge;

// A card's heading: the symbol in `tint` followed by `title` in the secondary colour, both at the
// subheadline size, medium weight. The title is the accessible text. Main thread only.
class CardHeader : public QWidget {
    Q_OBJECT

public:
    CardHeader(const QString& title, const QString& symbol, ColorRole tint, QWidget* parent = nullptr);

    QString title() const;
    void setTint(ColorRole tint);
    ColorRole tint() const;

private:
    SymbolBadge* m_icon;
    StyledLabel* m_title;
};
