/*
 * Ties each shortcut choice to its stored text and its key combination through one constant table.
 * Lookups by choice index the table, and the lookup by stored text searches it. The setting is
 * read through that search, with a fallback choice, and labels are built from the combination
 * found.
 */
#include "GlobalShortcut.h"

#include "SettingsStore.h"

#include <QCoreApplication>

namespace {

// Gives the free functions here a tr() whose translation context is "GlobalShortcut".
class GlobalShortcutTr {
    Q_DECLARE_TR_FUNCTIONS(GlobalShortcut)
};

struct ShortcutRow {
    GlobalShortcut shortcut;
    const char* raw;
    std::optional<KeyCombination> combination;
};

using KC = KeyCombination;

// clang-format off
constexpr std::array<ShortcutRow, 4> rows{{
    {GlobalShortcut::Off,         "off",         std::nullopt},
    {GlobalShortcut::CtrlOptCmdT, "ctrlOptCmdT", KC{KC::Control | KC::Alt | KC::Super, 't'}},
    {GlobalShortcut::CtrlOptT,    "ctrlOptT",    KC{KC::Control | KC::Alt, 't'}},
    {GlobalShortcut::CtrlOptCmdW, "ctrlOptCmdW", KC{KC::Control | KC::Alt | KC::Super, 'w'}},
}};
// clang-format on

const ShortcutRow& row(GlobalShortcut shortcut) {
    // The enum value is the index, so the rows must stay in enum order: CtrlOptT is 2 and finds
    // the third row.
    return rows[static_cast<std::size_t>(shortcut)];
}

} // namespace

QString rawValue(GlobalShortcut shortcut) {
    return QString::fromLatin1(row(shortcut).raw);
}

std::optional<GlobalShortcut> globalShortcutFromRaw(const QString& raw) {
    // The match is exact, including case: "ctrloptt" finds nothing.
    for (const ShortcutRow& candidate : rows)
        if (raw == QLatin1String(candidate.raw))
            return candidate.shortcut;
    return std::nullopt;
}

QString label(GlobalShortcut shortcut) {
    const std::optional<KeyCombination> combination = row(shortcut).combination;
    //: No keyboard shortcut
    return combination ? label(*combination) : GlobalShortcutTr::tr("None");
}

GlobalShortcut currentGlobalShortcut(const SettingsStore& settings) {
    const std::optional<QString> stored = settings.textValue(globalShortcutSettingsKey);
    // A stored "off" is a known text and stays Off; the fallback does not override it.
    return stored ? globalShortcutFromRaw(*stored).value_or(GlobalShortcut::CtrlOptCmdT)
                  : GlobalShortcut::CtrlOptCmdT;
}

std::optional<KeyCombination> keyCombination(GlobalShortcut shortcut) {
    return row(shortcut).combination;
}

QString label(const KeyCombination& combination) {
    QString text;
    // The order of the names is fixed by these tests: modifiers 3 (1 + 2) with 't' gives
    // "Ctrl+Alt+T".
    if (combination.modifiers & KeyCombination::Control)
        text += QStringLiteral("Ctrl+");
    if (combination.modifiers & KeyCombination::Alt)
        text += QStringLiteral("Alt+");
    if (combination.modifiers & KeyCombination::Super)
        text += QStringLiteral("Super+");
    return text + QChar::fromLatin1(combination.letter).toUpper();
}
