#include "GlobalShortcut.h"
#include "SettingsStore.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

namespace {

struct ShortcutCase {
    GlobalShortcut shortcut;
    const char* raw;
    const char* label;
    std::optional<KeyCombination> combination;
};

using KC = KeyCombination;

class Shortcuts : public testing::TestWithParam<ShortcutCase> {};

TEST_P(Shortcuts, RawValueLabelAndKey) {
    const ShortcutCase& c = GetParam();
    EXPECT_EQ(rawValue(c.shortcut), QLatin1String(c.raw));
    EXPECT_EQ(globalShortcutFromRaw(QLatin1String(c.raw)), c.shortcut);
    EXPECT_EQ(label(c.shortcut), QLatin1String(c.label));
    EXPECT_EQ(keyCombination(c.shortcut), c.combination);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AllCases, Shortcuts,
    testing::Values(
        ShortcutCase{GlobalShortcut::Off,         "off",         "None",             std::nullopt},
        ShortcutCase{GlobalShortcut::CtrlOptCmdT, "ctrlOptCmdT", "Ctrl+Alt+Super+T", KC{KC::Control | KC::Alt | KC::Super, 't'}},
        ShortcutCase{GlobalShortcut::CtrlOptT,    "ctrlOptT",    "Ctrl+Alt+T",       KC{KC::Control | KC::Alt, 't'}},
        ShortcutCase{GlobalShortcut::CtrlOptCmdW, "ctrlOptCmdW", "Ctrl+Alt+Super+W", KC{KC::Control | KC::Alt | KC::Super, 'w'}}),
    [](const auto& info) { return std::string(info.param.raw); });
// clang-format on

TEST(Shortcuts, SettingsOfferThemInOrder) {
    QStringList labels;
    for (GlobalShortcut shortcut : allGlobalShortcuts)
        labels << label(shortcut);
    EXPECT_EQ(labels, (QStringList{"None", "Ctrl+Alt+Super+T", "Ctrl+Alt+T", "Ctrl+Alt+Super+W"}));
}

struct StoredCase {
    const char* name;
    QVariant stored; // invalid: the key is missing
    GlobalShortcut current;
};

class Current : public testing::TestWithParam<StoredCase> {};

TEST_P(Current, ReadsTheStoreWithItsFallback) {
    const StoredCase& c = GetParam();
    TempXdg xdg;
    SettingsStore settings(xdg.configHome() + QStringLiteral("/Glowmere/settings.json"));
    if (c.stored.isValid())
        settings.setValue(globalShortcutSettingsKey, c.stored);
    EXPECT_EQ(currentGlobalShortcut(settings), c.current);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Stored, Current,
    testing::Values(
        StoredCase{"Missing",          QVariant(),                  GlobalShortcut::CtrlOptCmdT},
        StoredCase{"Off",              QStringLiteral("off"),       GlobalShortcut::Off},
        StoredCase{"CtrlOptT",         QStringLiteral("ctrlOptT"),  GlobalShortcut::CtrlOptT},
        StoredCase{"CtrlOptCmdW",      QStringLiteral("ctrlOptCmdW"), GlobalShortcut::CtrlOptCmdW},
        StoredCase{"UnknownText",      QStringLiteral("ctrlAltDel"), GlobalShortcut::CtrlOptCmdT},
        StoredCase{"OtherCase",        QStringLiteral("OFF"),       GlobalShortcut::CtrlOptCmdT},
        StoredCase{"Empty",            QStringLiteral(""),          GlobalShortcut::CtrlOptCmdT},
        StoredCase{"NotAText",         QVariant(true),              GlobalShortcut::CtrlOptCmdT}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
