#pragma once

// Whether the desktop starts Glowmere when the user logs in. The settings window's "Open Glowmere
// at login" switch reads and writes it. Main thread only.
class LoginItem {
public:
    virtual ~LoginItem() = default;

    // Whether the desktop will start Glowmere at the next login.
    virtual bool isEnabled() const = 0;
    // Asks for it (or not); false when that could not be done, and then isEnabled() tells what holds.
    virtual bool setEnabled(bool enabled) = 0;
};
