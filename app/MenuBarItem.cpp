/*
 * Funnels controller signals, two settings keys and a one-shot timer into refresh(), which works
 * out the tray item's visibility, icon, label and tooltip afresh from current state. Triggers may
 * therefore repeat or arrive in any order. Each refresh also rearms or stops the timer, so the
 * countdown carries itself from one minute to the next.
 */
#include "MenuBarItem.h"

#include "AwakeController.h"
#include "InterfaceSettings.h"
#include "MenuBarLabel.h"
#include "SettingsStore.h"
#include "TrayItem.h"
#include "TraySymbol.h"

#include <cmath>

namespace {

// Hosts keep room for a label this wide, so the panel does not shift as the minutes pass.
const QString labelGuide = QStringLiteral("00:00");

} // namespace

MenuBarItem::MenuBarItem(AwakeController& controller, SettingsStore& settings, TrayItem& tray,
                         QObject* parent)
    : QObject(parent)
    , m_controller(controller)
    , m_settings(settings)
    , m_tray(tray) {
    // One shot at a time, because refresh() works out a new interval from the time then left.
    m_minute.setSingleShot(true);
    connect(&m_minute, &QTimer::timeout, this, &MenuBarItem::refresh);
    for (auto signal : {&AwakeController::isActiveChanged, &AwakeController::levelChanged,
                        &AwakeController::heatBackoffChanged, &AwakeController::endDateChanged,
                        &AwakeController::readingChanged, &AwakeController::watchChanged,
                        &AwakeController::temperatureUnitChanged})
        connect(&m_controller, signal, this, &MenuBarItem::refresh);
    connect(&m_settings, &SettingsStore::changed, this, [this](const QString& key) {
        if (key == InterfaceKeys::presence || key == InterfaceKeys::menuBarTime)
            refresh();
    });
    // The signals report only later changes, so the starting state has to be drawn here.
    refresh();
}

std::optional<std::chrono::milliseconds> MenuBarItem::untilNextMinute(std::optional<double> remaining) {
    if (!remaining || *remaining <= 0)
        return std::nullopt;
    // The label shows the minutes rounded up, so it changes as the time left passes a whole minute.
    const double intoMinute = std::fmod(*remaining, 60.0);
    // With 125 s left the next change is 5 s away; with exactly 120 s the remainder is 0 and a
    // full minute must pass.
    const double seconds = intoMinute > 0 ? intoMinute : 60.0;
    // Rounding up and adding 1 ms lands just past the boundary: 125 s left waits 5001 ms, and the
    // label then goes from 3 minutes to 2.
    return std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)) + 1);
}

void MenuBarItem::refresh() {
    const bool shown = showsTrayItem(storedPresence(m_settings));
    m_tray.setShown(shown);
    const MenuBarLabel label =
        menuBarLabel(m_controller, storedBool(m_settings, InterfaceKeys::menuBarTime, true));
    // The images are made again only when the symbol differs, not at every minute's refresh.
    if (label.symbol != m_symbol) {
        m_symbol = label.symbol;
        m_tray.setIcon(traySymbolImages(m_symbol));
    }
    m_tray.setLabel(label.time, labelGuide);
    m_tray.setToolTip(trayTitle, trayToolTip(m_controller));

    // A hidden item needs no minute updates; a change of presence comes back through refresh() and
    // starts the timer again.
    const auto next =
        m_controller.isActive() && shown ? untilNextMinute(m_controller.remaining()) : std::nullopt;
    if (next)
        m_minute.start(*next);
    else
        m_minute.stop();
}
