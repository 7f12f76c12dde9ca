#pragma once

#include "CommandLine.h"

#include <QDBusConnection>

// `glowmere run`: runs the command as a child of this process, in this terminal with its input and
// output, and asks the running Glowmere (started in the background when none runs) to keep the
// computer awake while the child runs. SIGINT and SIGTERM sent to this process reach the child;
// Ctrl+C in the terminal reaches it directly, as it shares this process group.
//
// Returns the command's exit status, 128+N when signal N ended it, 127 when it could not be
// started, and 1 without running it when Glowmere cannot be reached.
int runCommand(const CommandLine::Run& run, QDBusConnection bus = QDBusConnection::sessionBus());
