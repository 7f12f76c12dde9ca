#pragma once

#include "WindowCommands.h"

#include <memory>

class ToggleHUD;

// The window commands of a program with a display. Main thread only.
class DesktopWindowCommands final : public WindowCommands {
public:
    DesktopWindowCommands();
    ~DesktopWindowCommands() override;

    void activate() override {}
    void showWelcome() override {}
    void openSettings() override {}
    void showMainWindow(const std::optional<QString>&) override {}
    // Shows the toggle HUD, created on first use.
    void showToggleConfirmation(const AwakeController& controller) override;

private:
    std::unique_ptr<ToggleHUD> m_hud;
};
