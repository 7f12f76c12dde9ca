#include "WindowPresentation.h"

#include "Format.h"

namespace WindowPresentation {

QString rawValue(Pane pane) {
    return pane == Pane::Activity ? QStringLiteral("activity") : QStringLiteral("overview");
}

std::optional<Pane> paneFromRaw(const QString& raw) {
    for (Pane pane : allPanes) {
        if (rawValue(pane) == raw)
            return pane;
    }
    return std::nullopt;
}

QString title(Pane pane) {
    return pane == Pane::Activity ? QStringLiteral("Activity") : QStringLiteral("Overview");
}

QString symbol(Pane pane) {
    return pane == Pane::Activity ? QStringLiteral("chart.xyaxis.line") : QStringLiteral("flame");
}

SidebarStatusText sidebarStatus(const SessionState& state) {
    SidebarStatusText status;
    if (state.isActive) {
        status.title = QStringLiteral("Awake");
        if (state.remaining)
            status.subtitle = Format::duration(*state.remaining) + QStringLiteral(" left");
        else
            status.subtitle = state.watch ? waitingText(*state.watch) : QStringLiteral("Until you stop it");
    } else {
        status.title = QStringLiteral("Off");
        status.subtitle = QStringLiteral("Sleeps normally");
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
