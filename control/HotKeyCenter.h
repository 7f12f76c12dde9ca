#pragma once

#include "GlobalShortcut.h"

#include <functional>

class AwakeController;
class WindowCommands;

// What the global hot key needs of the desktop: one key combination held at a time, system-wide.
// Main thread only.
class HotKeyRegistrar {
public:
    virtual ~HotKeyRegistrar() = default;

    // Whether this desktop lets the program hold a global key at all (the settings window says
    // so when not).
    virtual bool canRegister() const = 0;
    // What to do on each press of the held key; called on the main thread.
    virtual void setHandler(std::function<void()> onPressed) = 0;
    // Holds `combination`, replacing nothing: the caller unregisters first. Returns whether the
    // desktop granted it (another client may already hold it).
    virtual bool registerKey(const KeyCombination& combination) = 0;
    // Releases the held key, if any.
    virtual void unregisterKey() = 0;
};

// The global shortcut, and its action shared with the "toggle" URL command.
namespace HotKeyCenter {

// Makes `registrar` the desktop's hot key service and `onPressed` what a press does (the
// program passes its toggle); nullptr uninstalls. The registrar must outlive its installation.
// A key held through an earlier registrar is forgotten, not released.
void install(HotKeyRegistrar* registrar, std::function<void()> onPressed);

// Makes `shortcut` the one registered hot key, or none for Off; applying again re-registers.
// A refused registration leaves no key held and is not reported. Does nothing without a registrar.
void apply(GlobalShortcut shortcut);

// Whether a key is held right now.
bool isRegistered();

// Whether this desktop lets the program hold a global key at all; false without a registrar.
bool canRegister();

// Stops a running session ("stopped"), otherwise starts one for the controller's default duration
// (until stopped when that is 0), then shows the toggle confirmation for the new state.
// Main thread only.
void toggle(AwakeController& controller, WindowCommands& windows);

} // namespace HotKeyCenter
