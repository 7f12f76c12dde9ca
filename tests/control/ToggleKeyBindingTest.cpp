#include "ToggleKeyBinding.h"

#include <gtest/gtest.h>

namespace {

using KC = KeyCombination;
using ToggleKeyBinding::ConfigLine;

const KC ctrlAltSuperT{KC::Control | KC::Alt | KC::Super, 't'};
const KC ctrlAltT{KC::Control | KC::Alt, 't'};

TEST(ToggleKeyBinding, WritesTheLineInTheCompositorsOwnSyntax) {
    struct Case {
        QString desktop;
        KC keys;
        std::optional<ConfigLine> line;
    };
    const Case cases[] = {
        {"sway", ctrlAltSuperT,
         ConfigLine{"~/.config/sway/config", "bindsym Ctrl+Mod1+Mod4+t exec glowmere toggle"}},
        {"sway", ctrlAltT, ConfigLine{"~/.config/sway/config", "bindsym Ctrl+Mod1+t exec glowmere toggle"}},
        {"Hyprland", ctrlAltSuperT,
         ConfigLine{"~/.config/hypr/hyprland.conf", "bind = CTRL ALT SUPER, T, exec, glowmere toggle"}},
        {"river", ctrlAltT,
         ConfigLine{"~/.config/river/init", "riverctl map normal Control+Alt T spawn 'glowmere toggle'"}},
        {"labwc:wlroots", KC{KC::Control | KC::Alt | KC::Super, 'w'},
         ConfigLine{
             "~/.config/labwc/rc.xml",
             R"(<keybind key="C-A-W-w"><action name="Execute" command="glowmere toggle"/></keybind>)"}},
        // Desktops are named case-insensitively, any of the colon-separated names.
        {"SWAY", ctrlAltT, ConfigLine{"~/.config/sway/config", "bindsym Ctrl+Mod1+t exec glowmere toggle"}},
        {"GNOME", ctrlAltSuperT, std::nullopt},
        {"KDE", ctrlAltSuperT, std::nullopt},
        {"swayfx-like", ctrlAltSuperT, std::nullopt},
        {"", ctrlAltSuperT, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop.toStdString());
        EXPECT_EQ(ToggleKeyBinding::configLine(c.desktop, c.keys), c.line);
    }
}

TEST(ToggleKeyBinding, TheHintGivesTheLineOrTheCommandToBind) {
    const QString sway = ToggleKeyBinding::hint("sway", ctrlAltSuperT);
    EXPECT_TRUE(sway.contains("~/.config/sway/config")) << sway.toStdString();
    EXPECT_TRUE(sway.endsWith("\nbindsym Ctrl+Mod1+Mod4+t exec glowmere toggle")) << sway.toStdString();

    const QString gnome = ToggleKeyBinding::hint("GNOME", ctrlAltSuperT);
    EXPECT_TRUE(gnome.contains("glowmere toggle")) << gnome.toStdString();
    EXPECT_FALSE(gnome.contains('\n'));
}

} // namespace
