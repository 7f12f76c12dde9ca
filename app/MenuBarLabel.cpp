/*
 * Turns the controller's state into what the tray item displays: a symbol with an optional time,
 * and a tooltip. The tooltip is put together from one SessionState, starting with the state's
 * heading and adding a session line and a readings line only when there is something to put in
 * them.
 */
#include "MenuBarLabel.h"

#include "AwakeController.h"
#include "Format.h"
#include "PanelPresentation.h"
#include "SessionState.h"
#include "Temperature.h"

#include <QCoreApplication>

namespace {
class MenuBarLabelTr {
    Q_DECLARE_TR_FUNCTIONS(MenuBarLabel)
};
} // namespace

MenuBarLabel menuBarLabel(const AwakeController& controller, bool showTime) {
    return {controller.menuBarSymbol(), showTime ? controller.menuBarTime() : QString()};
}

QString trayToolTip(const AwakeController& controller) {
    const SessionState state = SessionState::of(controller);
    QStringList lines{PanelPresentation::eyebrow(state.level, state.heatBackoff).text};
    if (state.isActive) {
        // A session without end has no remaining time, so its line is the detail alone.
        const QString detail = PanelPresentation::detail(state);
        lines << (state.remaining
                      ? MenuBarLabelTr::tr("%1 left · %2").arg(Format::duration(*state.remaining), detail)
                      : detail);
    }
    QStringList readings;
    if (state.reading.batteryPercent) {
        const PanelPresentation::Reading battery = PanelPresentation::battery(state.reading);
        //: The battery's state and charge: "Charging: 75%"
        readings << MenuBarLabelTr::tr("%1: %2").arg(battery.label, battery.value);
    }
    // Charge and temperature are tested separately, so either can appear without the other.
    if (state.reading.batteryTempC)
        readings << Temperature::text(*state.reading.batteryTempC, 1);
    // With neither reading known, the line is left out rather than shown blank.
    if (!readings.isEmpty())
        lines << readings.join(QStringLiteral(" · "));
    return lines.join(u'\n');
}
