#pragma once

#include "WindowCommands.h"

#include <memory>

class Shell;
class SurfacePresenter;
class ToggleHUD;

// The window commands of a program with a display, on the shell's real windows. Main thread
// only; the shell must outlive it.
class DesktopWindowCommands final : public WindowCommands {
public:
    explicit DesktopWindowCommands(Shell& shell);
    ~DesktopWindowCommands() override;

    void activate() override;
    void reopen() override;
    void showWelcome() override;
    // Asks the main window to open the settings window; nothing happens without one.
    void openSettings() override;
    void showMainWindow(const std::optional<QString>& pane) override;
    // Shows the toggle HUD, created on first use.
    void showToggleConfirmation(const AwakeController& controller) override;

private:
    Shell& m_shell;
    std::unique_ptr<SurfacePresenter> m_presenter;
    std::unique_ptr<ToggleHUD> m_hud;
};
