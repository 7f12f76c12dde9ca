#pragma once

#include "HotKeyCenter.h"

// For a desktop that lets no program hold a global key (headless, offscreen, or a Wayland
// compositor without the portal's global shortcuts): every registration is refused.
class NoHotKeys final : public HotKeyRegistrar {
public:
    bool canRegister() const override { return false; }
    void setHandler(std::function<void()>) override {}
    bool registerKey(const KeyCombination&) override { return false; }
    void unregisterKey() override {}
};
