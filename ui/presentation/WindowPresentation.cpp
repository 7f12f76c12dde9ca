/*
 * Supplies the main window's pane names and symbols and condenses a SessionState into the
 * sidebar's status. Text and glow follow isActive while the dot follows the level, so a cooling
 * session still reads "Awake" but has a cyan dot.
 */
#include "WindowPresentation.h"

#include <QCoreApplication>

#include "Format.h"

namespace {
class WindowTr {
    Q_DECLARE_TR_FUNCTIONS(WindowPresentation)
};
} // namespace

namespace WindowPresentation {

QString rawValue(Pane pane) {
    return pane == Pane::Activity ? QStringLiteral("activity") : QStringLiteral("overview");
}

std::optional<Pane> paneFromRaw(const QString& raw) {
    // Searching through rawValue() keeps both directions in agreement. The comparison is
    // case-sensitive, and a new pane is found only if it is listed in allPanes and has its own raw
    // value.
    for (Pane pane : allPanes) {
        if (rawValue(pane) == raw)
            return pane;
    }
    return std::nullopt;
}

QString title(Pane pane) {
    return pane == Pane::Activity ? WindowTr::tr("Activity") : WindowTr::tr("Overview");
}

QString symbol(Pane pane) {
    return pane == Pane::Activity ? QStringLiteral("chart.xyaxis.line") : QStringLiteral("flame");
}

SidebarStatusText sidebarStatus(const SessionState& state) {
    SidebarStatusText status;
    if (state.isActive) {
        status.title = WindowTr::tr("Awake");
        // Time left takes precedence over a watch; "Until you stop it" remains for sessions with
        // neither.
        if (state.remaining)
            //: %1 is a duration: "2h 5m left"
            status.subtitle = WindowTr::tr("%1 left").arg(Format::duration(*state.remaining));
        else
            status.subtitle = state.watch ? waitingText(*state.watch) : WindowTr::tr("Until you stop it");
    } else {
        status.title = WindowTr::tr("Off");
        status.subtitle = WindowTr::tr("Sleeps normally");
    }
    switch (state.level) {
    case AwakeLevel::ScreenAndSystem:
        status.dot = ViewTint::Orange;
        break;
    case AwakeLevel::SystemOnly:
        status.dot = ViewTint::Yellow;
        break;
    case AwakeLevel::Cooling:
        status.dot = ViewTint::Cyan;
        break;
    case AwakeLevel::Off:
        status.dot = ViewTint::Secondary;
        break;
    }
    status.glowRadius = state.isActive ? 4 : 0;
    return status;
}

} // namespace WindowPresentation
