#pragma once

#include "History.h"

#include <QString>

// The sentence a heat-save row shows.
namespace SaveText {

// What happened and what Glowmere did, as two sentences, for example "Your computer hit high heat while
// charging (battery 43°C, hot heat level). Glowmere let the screen rest for 12m while keeping your computer
// awake." A closed save is described as lasting at least a minute. Any thread.
QString body(const History::Save& save);

} // namespace SaveText
