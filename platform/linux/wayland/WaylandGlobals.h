#pragma once

#include <QStringList>

#include <optional>

// The interfaces the Wayland compositor of this session (WAYLAND_DISPLAY) offers, read over a
// connection of a moment: a connect and one round trip, about a millisecond. Nothing when no
// compositor answers.
std::optional<QStringList> waylandGlobals();
