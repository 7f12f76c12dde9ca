#pragma once

#include "Card.h"
#include "History.h"

class StyledLabel;
class SymbolBadge;

// One heat save on a card padded by 18: a snowflake (cooled down, cyan) or a moon (screen rest,
// orange) on a circle of its colour, then the title, the sentence describing the save (wrapped onto
// as many lines as it needs), and when it started. The overview's row is `emphasized` and carries
// "Latest heat save" above its title. Main thread only.
class SaveRow : public Card {
    Q_OBJECT

public:
    SaveRow(const History::Save& save, bool emphasized, QWidget* parent = nullptr);

    const History::Save& save() const { return m_save; }
    void setSave(const History::Save& save);
    bool isEmphasized() const { return m_emphasized; }

    // The texts as shown, top to bottom, for tests.
    QStringList texts() const;

private:
    History::Save m_save;
    bool m_emphasized;
    SymbolBadge* m_icon;
    StyledLabel* m_caption = nullptr;
    StyledLabel* m_title;
    StyledLabel* m_body;
    StyledLabel* m_when;
};
