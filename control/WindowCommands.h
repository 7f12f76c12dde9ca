#pragma once

#include <QString>

#include <optional>

class AwakeController;

// What the control paths (URL commands, the toggle, the automation interface) ask of the windows.
// The program implements it with its real windows; a program without windows uses
// HeadlessWindowCommands. Main thread only.
class WindowCommands {
public:
    virtual ~WindowCommands() = default;

    // Brings the application to the front.
    virtual void activate() = 0;
    // The user started the program again (the launcher, `glowmere` without arguments): brings the
    // main window forward, making it when none is open.
    virtual void reopen() { activate(); }
    // Shows the welcome window.
    virtual void showWelcome() = 0;
    // Asks the main window to open the settings window; does nothing while no main window exists.
    virtual void openSettings() = 0;
    // Raises the main window if one exists (never creates one), then, when `pane` is given, asks
    // the main window to switch to the pane of that name ("overview", "activity"; others are ignored).
    virtual void showMainWindow(const std::optional<QString>& pane) = 0;
    // Briefly confirms the state a toggle has just left `controller` in.
    virtual void showToggleConfirmation(const AwakeController& controller) = 0;
};
