#pragma once

#include <QString>

// The reason every stop asked for by the user gives the controller (shortcut, URL, automation).
inline const QString userStopReason = QStringLiteral("stopped");
