#pragma once

#include "Ports.h"

// Where no X server reports windows (a Wayland platform, no display): nothing is ever full screen.
class NoFullScreenWatch final : public FullScreenWatch {
public:
    bool canTell() const override { return false; }
    void follow(OnChange) override {}
    std::optional<Window> fullScreenWindow() const override { return std::nullopt; }
};
