#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

// The names of the text nodes a screen reader finds under `node`, in tree order, skipping what is
// invisible to assistive technology (hidden widgets and the parts left out on purpose).
inline void collectAccessibleTexts(QAccessibleInterface* node, QStringList& texts) {
    if (!node || node->state().invisible)
        return;
    if (node->role() == QAccessible::StaticText)
        texts << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        collectAccessibleTexts(node->child(i), texts);
}

// The same for `widget`, which must be shown.
inline QStringList accessibleTexts(QWidget* widget) {
    QStringList texts;
    collectAccessibleTexts(QAccessible::queryAccessibleInterface(widget), texts);
    return texts;
}
