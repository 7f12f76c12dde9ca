#pragma once

#include <QString>

// $XDG_DATA_HOME/Glowmere (by default ~/.local/share/Glowmere), home of the activity log and the
// status file. Created, with missing parents, on first call; a failure to create it is ignored.
QString dataDirectory();
