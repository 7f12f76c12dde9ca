/*
 * Builds the session menu as plain data and carries out a chosen entry. sessionItems() reads the
 * controller to fill in the entries' states; runSessionItem() later acts on the controller
 * according to the entry's action. The list is a snapshot, so it has to be built again to reflect
 * later changes in the controller.
 */
#include "SessionCommands.h"

#include "AwakeController.h"
#include "ValueTypes.h"

#include <QCoreApplication>

namespace {

// The digit each length answers to, Ctrl+1 to Ctrl+5 and Ctrl+0 for until stopped.
QChar keyOf(DurationOption option) {
    // The digit follows the option's place in the list, not its hours: four hours answers to 3 and
    // eight to 4.
    switch (option) {
    case DurationOption::One:
        return u'1';
    case DurationOption::Two:
        return u'2';
    case DurationOption::Four:
        return u'3';
    case DurationOption::Eight:
        return u'4';
    case DurationOption::Twelve:
        return u'5';
    case DurationOption::Forever:
        return u'0';
    }
    // Reached only by a value outside the enumerators; the result is then a null character.
    return {};
}

class SessionCommandsTr {
    Q_DECLARE_TR_FUNCTIONS(SessionCommands)
};

// %n lets a translation choose its plural form for the hour count, so the session until stopped
// needs a sentence of its own.
QString startTitle(DurationOption option) {
    //: The Session menu's item for a session until stopped
    if (option == DurationOption::Forever)
        return SessionCommandsTr::tr("Keep Awake for Until Stopped");
    //: The Session menu's items, in title case where the language has one
    return SessionCommandsTr::tr("Keep Awake for %n Hour(s)", nullptr, static_cast<int>(rawValue(option)));
}

} // namespace

std::vector<SessionItem> sessionItems(const AwakeController& controller) {
    using Action = SessionItem::Action;
    std::vector<SessionItem> items;
    for (DurationOption option : allDurationOptions) {
        // The raw value travels in the item as its hours, which runSessionItem() hands to start().
        items.push_back({Action::Start, startTitle(option),
                         QKeySequence(QStringLiteral("Ctrl+") + keyOf(option)), rawValue(option)});
    }
    items.push_back({Action::Separator, {}, {}});
    // False for a session without end too, as it has no end date for an added hour to move.
    const bool timed = controller.isActive() && controller.endDate().has_value();
    items.push_back({Action::AddHour, SessionCommandsTr::tr("Add 1 Hour"),
                     QKeySequence(QStringLiteral("Ctrl+=")), 0, timed});
    items.push_back({Action::Stop, SessionCommandsTr::tr("Stop"), QKeySequence(QStringLiteral("Ctrl+.")), 0,
                     controller.isActive()});
    items.push_back({Action::Separator, {}, {}});
    items.push_back({Action::KeepScreenOn,
                     SessionCommandsTr::tr("Keep Screen On"),
                     {},
                     0,
                     true,
                     true,
                     controller.keepScreenOn()});
    items.push_back(
        {Action::HeatGuard, SessionCommandsTr::tr("Heat Guard"), {}, 0, true, true, controller.heatGuard()});
    return items;
}

void runSessionItem(const SessionItem& item, AwakeController& controller) {
    switch (item.action) {
    case SessionItem::Action::Start:
        // The length comes from the item alone, so the Start entries share this case.
        controller.start(item.hours);
        break;
    case SessionItem::Action::AddHour:
        controller.extend(1);
        break;
    case SessionItem::Action::Stop:
        controller.stop(QStringLiteral("stopped"));
        break;
    case SessionItem::Action::KeepScreenOn:
        // Flips the controller's present value rather than the state stored in the item, so an
        // entry from an older list still toggles what is current.
        controller.setKeepScreenOn(!controller.keepScreenOn());
        break;
    case SessionItem::Action::HeatGuard:
        controller.setHeatGuard(!controller.heatGuard());
        break;
    // Does nothing, but naming it keeps the switch complete, so a compiler can warn when a new
    // action is not handled.
    case SessionItem::Action::Separator:
        break;
    }
}
