#pragma once

#include "CommandLine.h"

#include <QDBusConnection>

// Runs an automation verb against the running Glowmere, starting a quiet one first when none runs,
// and prints its answer. A plain bus client: needs a QCoreApplication, never a display. Returns the
// process exit code.
int runVerb(const CommandLine::Verb& verb, QDBusConnection bus = QDBusConnection::sessionBus());

// Whether Glowmere answers on `bus`, started in the background first when none runs; when not,
// says why on stderr.
bool reachGlowmere(QDBusConnection& bus);
