#pragma once

#include "GlobalShortcut.h"

#include <QString>

// Where the desktop offers programs no global shortcut, the user can still bind a key to the
// toggle in the desktop's own configuration: tiling compositors bind keys to commands themselves.
namespace ToggleKeyBinding {

inline const QString command = QStringLiteral("glowmere toggle");

// The line that binds `keys` to the toggle in the configuration of the compositor named in
// `currentDesktop` (XDG_CURRENT_DESKTOP, names separated by colons), and the file it goes in;
// nothing where the compositor is not one whose syntax is known here.
struct ConfigLine {
    QString file;
    QString line;
    bool operator==(const ConfigLine&) const = default;
};
std::optional<ConfigLine> configLine(const QString& currentDesktop, const KeyCombination& keys);

// The paragraph that says how: the configuration line where it is known, else the command to
// bind in the desktop's keyboard settings.
QString hint(const QString& currentDesktop, const KeyCombination& keys);

} // namespace ToggleKeyBinding
