#pragma once

#include "Card.h"
#include "Theme.h"

class NumericText;
class StyledLabel;

// One big figure with its caption on a card padded by 16: the symbol in `tint` on a rounded square
// of the tint, the value (26 px, semibold, rounded, equal-width digits, one line, shrinking to 70 %
// before it is cut, rolling when it changes) and the label in the secondary colour. Main thread only.
class StatTile : public Card {
    Q_OBJECT

public:
    StatTile(const QString& value, const QString& label, const QString& symbol, ColorRole tint,
             QWidget* parent = nullptr);

    QString value() const;
    void setValue(const QString& value);
    QString label() const;

    // The value's font at the current width, for tests of the shrinking.
    QFont valueFont() const;

private:
    NumericText* m_value;
    StyledLabel* m_label;
};
