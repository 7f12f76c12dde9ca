#pragma once

#include "SessionState.h"

#include <QString>

#include <array>
#include <optional>

// The main window's panes and the live status at the sidebar's foot.
namespace WindowPresentation {

enum class Pane { Overview, Activity };
inline constexpr std::array allPanes{Pane::Overview, Pane::Activity};

// "overview", "activity": the name under which the pane is kept and asked for.
QString rawValue(Pane pane);
// Exactly one of the raw values, else none ("Activity" is none).
std::optional<Pane> paneFromRaw(const QString& raw);
QString title(Pane pane);
QString symbol(Pane pane);

struct SidebarStatusText {
    QString title;    // "Awake" or "Off"
    QString subtitle; // "2h 30m left", "Until you stop it", "Sleeps normally"
    ViewTint dot;
    double glowRadius; // 4 during a session, else 0

    bool operator==(const SidebarStatusText&) const = default;
};
SidebarStatusText sidebarStatus(const SessionState& state);

} // namespace WindowPresentation
