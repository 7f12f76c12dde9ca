#pragma once

#include "Ports.h"

#include <ostream>

// How gtest shows a reported window in a failure.
inline void PrintTo(const FullScreenWatch::Window& window, std::ostream* out) {
    *out << window.id << " " << window.className.toStdString() << " \"" << window.title.toStdString() << '"';
}
