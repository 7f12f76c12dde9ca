#pragma once

#include <QString>

class AwakeController;

// The three automation actions. Each runs on the controller and answers with its status line,
// read right after the action. Main thread only.
namespace Intents {

// The session length of "keep awake" when the caller names none.
inline constexpr double defaultKeepAwakeHours = 12;

// Starts a session of `hours` (until stopped when not above 0, or not a number).
QString keepAwake(AwakeController& controller, double hours);
// Ends the running session, if any ("stopped").
QString letSleep(AwakeController& controller);
// Ticks first, so the answer carries a fresh reading.
QString status(AwakeController& controller);

} // namespace Intents
