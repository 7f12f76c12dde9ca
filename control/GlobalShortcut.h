#pragma once

#include <QString>

#include <array>
#include <optional>

class SettingsStore;

// The global toggle key the user picks in settings, stored by its raw value under "globalShortcut".
enum class GlobalShortcut { Off, CtrlOptCmdT, CtrlOptT, CtrlOptCmdW };

// In the order the settings window offers them.
inline constexpr std::array allGlobalShortcuts{GlobalShortcut::Off, GlobalShortcut::CtrlOptCmdT,
                                               GlobalShortcut::CtrlOptT, GlobalShortcut::CtrlOptCmdW};

inline const QString globalShortcutSettingsKey = QStringLiteral("globalShortcut");

QString rawValue(GlobalShortcut shortcut);
std::optional<GlobalShortcut> globalShortcutFromRaw(const QString& raw);
// "None", "Ctrl+Alt+Super+T", ...
QString label(GlobalShortcut shortcut);

// The stored choice; Ctrl+Alt+Super+T when nothing or an unknown text is stored.
GlobalShortcut currentGlobalShortcut(const SettingsStore& settings);

// One key pressed with modifiers. The key is named by the letter it carries on a US layout.
struct KeyCombination {
    enum Modifier : unsigned { Control = 1, Alt = 2, Super = 4 };

    unsigned modifiers = 0;
    char letter = 0; // 't' or 'w'

    bool operator==(const KeyCombination&) const = default;
};

// Nothing for Off.
std::optional<KeyCombination> keyCombination(GlobalShortcut shortcut);

// "Ctrl+Alt+Super+T"
QString label(const KeyCombination& combination);
