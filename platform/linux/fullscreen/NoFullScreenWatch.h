#pragma once

#include "Ports.h"

// Where neither the compositor nor an X server reports windows (GNOME or KDE on Wayland, no
// display): nothing is ever full screen.
class NoFullScreenWatch final : public FullScreenWatch {
public:
    bool canTell() const override { return false; }
    void follow(OnChange) override {}
    std::optional<Window> fullScreenWindow() const override { return std::nullopt; }
};
