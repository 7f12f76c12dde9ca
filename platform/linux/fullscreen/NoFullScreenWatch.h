#pragma once

#include "Ports.h"

// Where neither the compositor nor an X server reports windows (GNOME on Wayland, KDE on Wayland
// when KWin keeps its window list from this program, no display): nothing is ever full screen.
class NoFullScreenWatch final : public FullScreenWatch {
public:
    bool canTell() const override { return false; }
    void follow(OnChange) override {}
    std::optional<Window> fullScreenWindow() const override { return std::nullopt; }
};
