#pragma once

#include "WindowCommands.h"

// For a program that has no windows: every command is accepted and does nothing.
class HeadlessWindowCommands final : public WindowCommands {
public:
    void activate() override {}
    void showWelcome() override {}
    void openSettings() override {}
    void showMainWindow(const std::optional<QString>&) override {}
    void showToggleConfirmation(const AwakeController&) override {}
};
