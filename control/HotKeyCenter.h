#pragma once

class AwakeController;
class WindowCommands;

// The global shortcut's action, shared with the "toggle" URL command.
namespace HotKeyCenter {

// Stops a running session ("stopped"), otherwise starts one for the controller's default duration
// (until stopped when that is 0), then shows the toggle confirmation for the new state.
// Main thread only.
void toggle(AwakeController& controller, WindowCommands& windows);

} // namespace HotKeyCenter
