/*
 * Keeps the computer awake by turning the session, the settings and the latest power reading into
 * one level, and holding the display and system assertions that level asks for. Sessions started
 * by the user, an app, a window or a stored state all pass through begin(), which ends in tick().
 * tick() refreshes the reading, may end or begin a session, steps the heat guard and then calls
 * apply(), where the assertions are created or released. Members change through assign(), so
 * signals follow real changes only, and session state is also written to the settings so that a
 * later run can resume it.
 */
#include "AwakeController.h"

#include "Format.h"
#include "HeatGuard.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace std::chrono_literals;

// Ticks come every 30 s while what they do is seen: a session runs, listed apps may start (only a
// tick looks for them) or a window shows the reading. Otherwise only as often as the idle sample
// needs, so that an idle program leaves the processor asleep.
constexpr auto tickInterval = 30s;
constexpr auto idleTickInterval = 300s;

// Not owned: setShared() installs it, and the controller's own destructor clears it.
AwakeController* sharedController = nullptr;

// Signed: negative when `to` lies before `from`, so callers clamp where that matters.
double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

QDateTime hoursAfter(const QDateTime& base, double hours) {
    // llround has no usable result for NaN or infinity, so such a length adds nothing. Otherwise
    // 1.5 hours becomes 5,400,000 ms.
    if (!std::isfinite(hours))
        return base;
    return base.addMSecs(static_cast<qint64>(std::llround(hours * 3600.0 * 1000.0)));
}

// Above this many hours the end date would leave QDateTime's range; such sessions simply never end.
constexpr double maxSessionHours = 24.0 * 365 * 1000;

// " (43°C)" after what the heat guard saw, when the battery's temperature is known.
QString tempSuffix(const PowerReading& reading) {
    //: After "Glowmere is letting the screen rest" or "Your computer got too hot": the battery's temperature
    return reading.batteryTempC
               ? AwakeController::tr(" (%1)").arg(Temperature::text(*reading.batteryTempC, 0))
               : QString();
}

// The list is stored as one text with a name per line, as setKeepAwakeApps() joins it. Cleaning
// again on load drops blank lines and repeats from a text changed elsewhere.
QStringList appNamesFrom(const QString& lines) {
    return AwakeController::cleanedAppNames(lines.split(u'\n'));
}

// T is deduced from both the member and the value, which is why callers wrap a plain date in
// std::optional. The member is written before the signal goes out, so a slot that reads it back
// sees the new value.
template <typename T>
void assign(AwakeController* self, T& member, const T& value, void (AwakeController::*changed)()) {
    if (member == value)
        return;
    member = value;
    emit(self->*changed)();
}

} // namespace

// The defaults must be registered before loadSettings() reads the keys, and the settings must be
// loaded before a session is resumed, because begin() ticks at once and that tick already uses the
// battery floor, the heat guard and the app list.
AwakeController::AwakeController(SettingsStore& settings, EnginePorts ports, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_ports(ports)
    , m_notifier(settings, ports.notifications)
    , m_watcher(settings, ports.processes, ports.fullScreen, ports.record,
                {[this] { emit watchChanged(); }, [this](const QString& reason) { stop(reason); },
                 [this](const SessionWatcher::Target& window) {
                     // As with a listed app, a window never replaces another session, and none
                     // starts below the floor.
                     if (!m_isActive && !atBatteryFloor())
                         begin(std::nullopt, now(), false, window);
                 }})
    , m_reading(ports.power.read()) {
    m_settings.registerDefaults({
        {SettingsKeys::keepScreenOn, true},
        {SettingsKeys::heatGuard, true},
        {SettingsKeys::heatSensitivity, rawValue(HeatSensitivity::Balanced)},
        {SettingsKeys::defaultHours, 8.0},
        {SettingsKeys::notifications, true},
        {SettingsKeys::batteryFloor, 20},
        {SettingsKeys::keepAwakeFullScreen, false},
    });
    loadSettings();
    m_watcher.setApps(m_keepAwakeApps);
    m_watcher.setFullScreen(m_keepAwakeFullScreen);
    resumeStoredSession();
    // Needed when no session was resumed, as begin() has ticked otherwise. The path through
    // apply() to paceTicks() is also what first starts the ticker.
    tick();
}

// Clears the shared pointer only if it points here, so destroying a second controller leaves the
// installed one in place.
AwakeController::~AwakeController() {
    if (sharedController == this)
        sharedController = nullptr;
}

AwakeController& AwakeController::shared() {
    // setShared() must have run before the first call, since the pointer is dereferenced right
    // after.
    Q_ASSERT_X(sharedController, "AwakeController::shared", "the program installs the controller at start");
    return *sharedController;
}

QString AwakeController::assertionName() {
    return AwakeController::tr("Glowmere is keeping your computer awake");
}

void AwakeController::setShared(AwakeController* controller) {
    sharedController = controller;
}

// Writes the members directly, without signals, as it runs inside the constructor. A stored
// sensitivity or unit that is missing or not recognised falls back to Balanced or System.
void AwakeController::loadSettings() {
    m_keepScreenOn = m_settings.boolValue(SettingsKeys::keepScreenOn);
    m_heatGuard = m_settings.boolValue(SettingsKeys::heatGuard);
    m_sensitivity =
        heatSensitivityFromRaw(m_settings.textValue(SettingsKeys::heatSensitivity).value_or(QString()))
            .value_or(HeatSensitivity::Balanced);
    m_defaultHours = m_settings.doubleValue(SettingsKeys::defaultHours);
    // Clamped before the cast, so a stored 5,000,000,000 becomes the largest int instead of
    // wrapping to an unrelated number.
    m_batteryFloor = static_cast<int>(std::clamp<qint64>(m_settings.intValue(SettingsKeys::batteryFloor),
                                                         std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    m_keepAwakeApps = appNamesFrom(m_settings.textValue(SettingsKeys::keepAwakeApps).value_or(QString()));
    m_keepAwakeFullScreen = m_settings.boolValue(SettingsKeys::keepAwakeFullScreen);
    m_temperatureUnit =
        Temperature::unitFromRaw(m_settings.textValue(SettingsKeys::temperatureUnit).value_or(QString()))
            .value_or(Temperature::Unit::System);
}

// Takes one of four ways: nothing stored as active, an end already reached, a plain session to
// continue, or a watched one that continues only if its target can still be found.
void AwakeController::resumeStoredSession() {
    if (!m_settings.boolValue(SettingsKeys::active))
        return;
    const std::optional<QDateTime> end = m_settings.dateValue(SettingsKeys::endDate);
    const QDateTime now = this->now();
    // An end equal to now counts as reached, the same comparison tick() makes.
    if (end && *end <= now) {
        // Ran out while the program was not running: drop it quietly.
        m_settings.setValue(SettingsKeys::active, false);
        return;
    }
    // The original start is kept, so progress() counts from the first run; now stands in when none
    // was stored.
    const QDateTime startedAt = m_settings.dateValue(SettingsKeys::startDate).value_or(now);
    if (!m_watcher.hasStoredWatch()) {
        begin(end, startedAt, true);
        return;
    }
    if (const std::optional<SessionWatcher::Target> target = m_watcher.storedTarget()) {
        begin(std::nullopt, startedAt, true, target);
        return;
    }
    // What it waited for ended while the program was not running: drop it quietly, as one that ran out.
    m_settings.setValue(SettingsKeys::active, false);
    m_watcher.forgetStored();
}

// Only the level depends on this setting, so apply() is enough and no fresh reading is taken.
void AwakeController::setKeepScreenOn(bool on) {
    m_settings.setValue(SettingsKeys::keepScreenOn, on);
    assign(this, m_keepScreenOn, on, &AwakeController::keepScreenOnChanged);
    apply();
}

// The tick lets updateHeatBackoff() clear the stage when the guard goes off, and apply() then
// takes back what the guard had released.
void AwakeController::setHeatGuard(bool on) {
    m_settings.setValue(SettingsKeys::heatGuard, on);
    assign(this, m_heatGuard, on, &AwakeController::heatGuardChanged);
    tick();
}

void AwakeController::setSensitivity(HeatSensitivity sensitivity) {
    m_settings.setValue(SettingsKeys::heatSensitivity, rawValue(sensitivity));
    assign(this, m_sensitivity, sensitivity, &AwakeController::sensitivityChanged);
    tick();
}

// Affects display only, so neither the session nor the assertions are touched.
void AwakeController::setTemperatureUnit(Temperature::Unit unit) {
    m_settings.setValue(SettingsKeys::temperatureUnit, Temperature::rawValue(unit));
    assign(this, m_temperatureUnit, unit, &AwakeController::temperatureUnitChanged);
}

void AwakeController::setDefaultHours(double hours) {
    m_settings.setValue(SettingsKeys::defaultHours, hours);
    assign(this, m_defaultHours, hours, &AwakeController::defaultHoursChanged);
}

// Does not tick: a running session meets the new floor at the next tick. Zero or less switches the
// floor off, see atBatteryFloor().
void AwakeController::setBatteryFloor(int percent) {
    m_settings.setValue(SettingsKeys::batteryFloor, percent);
    assign(this, m_batteryFloor, percent, &AwakeController::batteryFloorChanged);
}

// Keeps the first of equal names in the order typed and compares case-sensitively: " vlc ", "",
// "vlc", "VLC" gives "vlc", "VLC".
QStringList AwakeController::cleanedAppNames(const QStringList& names) {
    QStringList cleaned;
    for (const QString& typed : names) {
        const QString name = typed.trimmed();
        if (!name.isEmpty() && !cleaned.contains(name))
            cleaned << name;
    }
    return cleaned;
}

void AwakeController::setReadingOnScreen(bool shown) {
    m_readingOnScreen = shown;
    paceTicks();
}

void AwakeController::paceTicks() {
    const auto interval =
        m_isActive || !m_keepAwakeApps.isEmpty() || m_readingOnScreen ? tickInterval : idleTickInterval;
    // apply() comes here on every pass, so the ticker is restarted only when the pace changes. The
    // stored interval begins at 0, which differs from both paces, so the first call always starts
    // it.
    if (interval == m_tickInterval)
        return;
    m_tickInterval = interval;
    // The ticker belongs to the caller and may still hold this callback once the controller is
    // gone; QPointer turns null then and the tick is skipped.
    QPointer<AwakeController> self(this);
    m_ports.ticker.start(interval, [self] {
        if (self)
            self->tick();
    });
}

void AwakeController::setKeepAwakeApps(const QStringList& names) {
    const QStringList cleaned = cleanedAppNames(names);
    m_settings.setValue(SettingsKeys::keepAwakeApps, cleaned.join(u'\n'));
    // The watcher must have the new list before the tick below asks it for the next target.
    m_watcher.setApps(cleaned);
    assign(this, m_keepAwakeApps, cleaned, &AwakeController::keepAwakeAppsChanged);
    tick();
}

void AwakeController::setKeepAwakeFullScreen(bool on) {
    m_settings.setValue(SettingsKeys::keepAwakeFullScreen, on);
    // Nothing follows the window once the setting is off, so its session would never end.
    if (!on && m_watcher.watchingFullScreen())
        stop(QStringLiteral("stopped"));
    assign(this, m_keepAwakeFullScreen, on, &AwakeController::keepAwakeFullScreenChanged);
    m_watcher.setFullScreen(on);
    tick();
}

// A running session is overwritten, not stopped, so no "stopped" event is recorded. Its watch has
// to be dropped here because begin() leaves an old watch alone, and the old target's end would
// then stop the new session.
void AwakeController::start(double hours) {
    m_watcher.drop();
    m_notifier.requestPermission();
    const QDateTime now = this->now();
    std::optional<QDateTime> until;
    // NaN fails the comparison and so runs until stopped, like zero and negative lengths.
    if (hours > 0 && hours <= maxSessionHours)
        until = hoursAfter(now, hours);
    begin(until, now, false);
}

std::optional<QString> AwakeController::keepAwakeWhile(qint64 pid) {
    // Followed before anything is dropped, so a failure returns its reason with the running
    // session and its watch intact.
    const ProcessWatch::FollowResult result = m_watcher.followProcess(pid);
    if (const auto* reason = std::get_if<QString>(&result))
        return *reason;
    m_watcher.drop();
    begin(std::nullopt, now(), false,
          SessionWatcher::Target{std::get<ProcessWatch::Followed>(result), SessionWatch::Kind::Process});
    return std::nullopt;
}

// The floor itself counts: with a floor of 20, 20% is at it and 21% is not. On mains power, or
// when the percentage is unknown, the answer is false.
bool AwakeController::atBatteryFloor() const {
    return m_batteryFloor > 0 && !m_reading.onACPower && m_reading.batteryPercent &&
           m_batteryFloor >= *m_reading.batteryPercent;
}

// The one place a session comes into being. Callers that replace a session drop its watch first.
// isActiveChanged fires before the dates are set, so a slot on it must not rely on them yet.
void AwakeController::begin(const std::optional<QDateTime>& until, const QDateTime& startedAt, bool resumed,
                            const std::optional<SessionWatcher::Target>& watching) {
    assign(this, m_isActive, true, &AwakeController::isActiveChanged);
    assign(this, m_startDate, std::optional(startedAt), &AwakeController::startDateChanged);
    assign(this, m_endDate, until, &AwakeController::endDateChanged);
    assign(this, m_heatBackoff, HeatBackoff::None, &AwakeController::heatBackoffChanged);

    m_settings.setValue(SettingsKeys::active, true);
    m_settings.setValue(SettingsKeys::startDate, startedAt);
    // A leftover end from an earlier timed session would make the next run take this one for
    // finished, so it is removed when there is no end.
    if (until)
        m_settings.setValue(SettingsKeys::endDate, *until);
    else
        m_settings.remove(SettingsKeys::endDate);

    const QString verb = resumed ? QStringLiteral("resumed ") : QStringLiteral("started ");
    m_ports.record.event(
        verb + (until ? QStringLiteral("until ") + shortTime(*until) : QStringLiteral("indefinitely")));
    // Handed over before the tick, because that tick may end the session at the battery floor and
    // stop() must then find the watch to drop it.
    if (watching)
        m_watcher.watch(*watching);
    tick();
}

void AwakeController::extend(double hours) {
    if (!m_isActive || !m_endDate)
        return;
    const QDateTime now = this->now();
    // An end can have passed without a tick having seen it yet. Extending by 1 hour turns 14:00
    // into 15:00 at 13:30, but into 15:10 at 14:10.
    const QDateTime base = now >= *m_endDate ? now : *m_endDate;
    // The clamp keeps the date within range. Negative hours shorten the session, and if the end
    // falls into the past the tick below ends it at once.
    const QDateTime newEnd = hoursAfter(base, std::clamp(hours, -maxSessionHours, maxSessionHours));
    assign(this, m_endDate, std::optional(newEnd), &AwakeController::endDateChanged);
    m_settings.setValue(SettingsKeys::endDate, newEnd);
    m_ports.record.event(QStringLiteral("extended until ") + shortTime(newEnd));
    tick();
}

// Resets the members only; the stored keys, the level and the assertions are left to stop().
void AwakeController::clearSession() {
    assign(this, m_isActive, false, &AwakeController::isActiveChanged);
    assign(this, m_startDate, std::optional<QDateTime>(), &AwakeController::startDateChanged);
    assign(this, m_endDate, std::optional<QDateTime>(), &AwakeController::endDateChanged);
    assign(this, m_heatBackoff, HeatBackoff::None, &AwakeController::heatBackoffChanged);
}

void AwakeController::stop(const QString& reason) {
    if (m_isActive) {
        // Dropped first, so that the target ending later cannot stop a session that has nothing to
        // do with it.
        m_watcher.drop();
        clearSession();
        m_settings.setValue(SettingsKeys::active, false);
        m_settings.remove(SettingsKeys::endDate);
        m_settings.remove(SettingsKeys::startDate);
        if (reason == QLatin1String("timeUp"))
            m_ports.record.event(QStringLiteral("time limit reached"));
        else if (reason == QLatin1String("stopped"))
            m_ports.record.event(QStringLiteral("stopped"));
        else
            m_ports.record.event(QStringLiteral("stopped (%1)").arg(reason));
    }
    // clearSession() leaves the assertions held; this call is what releases them.
    apply();
}

// The reading comes first because the floor and the heat guard both judge by it. Each branch that
// ends or begins a session returns early, as stop() or begin() has already applied the result.
void AwakeController::tick() {
    assign(this, m_reading, m_ports.power.read(), &AwakeController::readingChanged);

    if (m_isActive && m_endDate && *m_endDate <= now()) {
        // Worked out before stop() clears both dates. It is the planned length: a session from
        // 10:00 to 12:00 reports two hours even if the tick comes at 15:00.
        const QString length =
            m_startDate ? Format::duration(secondsBetween(*m_startDate, *m_endDate)) : QString();
        stop(QStringLiteral("timeUp"));
        m_notifier.post(AwakeController::tr("Your computer can sleep again"),
                        //: %1 is how long the session lasted: "Glowmere's 2h session has ended."
                        AwakeController::tr("Glowmere's %1 session has ended.").arg(length));
        return;
    }

    if (m_isActive && atBatteryFloor()) {
        // atBatteryFloor() is true only with a known percentage, so the value is present here.
        const int percent = *m_reading.batteryPercent;
        stop(QStringLiteral("low battery"));
        m_notifier.post(
            AwakeController::tr("Battery low, so Glowmere stopped"),
            AwakeController::tr(
                "Your battery reached %1%. Glowmere let your computer sleep normally to save power.")
                .arg(percent));
        return;
    }

    // The floor would end an app's session at once, so none starts below it.
    if (!m_isActive && !atBatteryFloor()) {
        if (const std::optional<SessionWatcher::Target> next = m_watcher.nextTarget()) {
            // begin() ticks itself, and that inner tick does the heat guard, the assertions and
            // the sample.
            begin(std::nullopt, now(), false, next); // ticks
            return;
        }
    }

    // Must precede apply(), which turns the stage into a level; the sample after it then records
    // the level in force.
    if (m_isActive)
        updateHeatBackoff();
    apply();
    m_ports.record.sampleIfDue(*this);
}

void AwakeController::updateHeatBackoff() {
    // Switching the guard off clears the stage without an event or a notification.
    if (!m_heatGuard) {
        assign(this, m_heatBackoff, HeatBackoff::None, &AwakeController::heatBackoffChanged);
        return;
    }
    const HeatBackoff previous = m_heatBackoff;
    const HeatBackoff next = nextHeatBackoff(previous, m_reading, m_sensitivity);
    // Stops here while the stage stays the same, so the user is told once per change and not every
    // 30 s.
    if (next == previous)
        return;
    assign(this, m_heatBackoff, next, &AwakeController::heatBackoffChanged);
    m_ports.record.event(QStringLiteral("heat guard: %1 -> %2").arg(rawValue(previous), rawValue(next)));
    // The text depends on the stage entered, not the one left, so a step from All back to Screen
    // would also say the screen is resting.
    switch (next) {
    case HeatBackoff::Screen:
        m_notifier.post(
            AwakeController::tr("Your computer is running warm"),
            AwakeController::tr("Glowmere is letting the screen rest%1. Your computer stays awake.")
                .arg(tempSuffix(m_reading)));
        break;
    case HeatBackoff::All:
        m_notifier.post(
            AwakeController::tr("Letting your computer cool down"),
            AwakeController::tr(
                "Your computer got too hot%1. Glowmere let it sleep and will pick up again once it cools.")
                .arg(tempSuffix(m_reading)));
        break;
    case HeatBackoff::None:
        m_notifier.post(
            AwakeController::tr("Back to normal"),
            AwakeController::tr("Your computer has cooled down. Glowmere is keeping it awake again."));
        break;
    }
}

// Derives the level afresh from the session, the screen setting and the guard's stage, so it can
// be called at any time. For example, an active session with the screen setting on and stage
// Screen gives SystemOnly: the display assertion is released and the system one stays.
void AwakeController::apply() {
    const bool guarding = m_heatGuard;
    AwakeLevel level = AwakeLevel::SystemOnly;
    if (!m_isActive)
        level = AwakeLevel::Off;
    else if (guarding && m_heatBackoff == HeatBackoff::All)
        level = AwakeLevel::Cooling;
    else if (m_keepScreenOn && !(guarding && m_heatBackoff == HeatBackoff::Screen))
        level = AwakeLevel::ScreenAndSystem;

    const bool displayWished = level == AwakeLevel::ScreenAndSystem;
    // ScreenAndSystem holds both assertions, SystemOnly just the system one, Off and Cooling
    // neither. Under Cooling the session stays active, so the assertions return once the stage
    // drops.
    const bool systemWished = displayWished || level == AwakeLevel::SystemOnly;
    hold(m_displayAssertion, PowerAssertions::Kind::Display, displayWished);
    hold(m_systemAssertion, PowerAssertions::Kind::System, systemWished);

    // Reached after the assertions are settled, so slots on levelChanged see a level already in
    // effect.
    if (level != m_level) {
        m_ports.record.event(QStringLiteral("level: ") + rawValue(level));
        assign(this, m_level, level, &AwakeController::levelChanged);
    }
    paceTicks();
    m_ports.record.publishStatus(*this);
}

void AwakeController::hold(std::optional<PowerAssertions::Id>& slot, PowerAssertions::Kind kind,
                           bool wanted) {
    // A filled slot means the assertion is held. Creating only into an empty slot keeps repeated
    // calls from overwriting an id that could then never be released.
    if (wanted && !slot) {
        slot = m_ports.assertions.create(kind, assertionName());
    } else if (!wanted && slot) {
        m_ports.assertions.release(*slot);
        slot.reset();
    }
}

std::optional<double> AwakeController::remaining() const {
    if (!m_endDate)
        return std::nullopt;
    // Stays at 0 between the end passing and the tick that notices it.
    return std::max(0.0, secondsBetween(now(), *m_endDate));
}

// Since the end can move, extending makes this fall: 10:00 to 12:00 at 11:00 is 0.5, and after two
// more hours 0.25.
std::optional<double> AwakeController::progress() const {
    if (!m_isActive || !m_startDate || !m_endDate || *m_endDate <= *m_startDate)
        return std::nullopt;
    const double fraction = secondsBetween(*m_startDate, now()) / secondsBetween(*m_startDate, *m_endDate);
    // The clamp covers a clock set back before the start and an end passed but not yet ticked.
    return std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
}

// Built from untranslated text, with the temperature in °C whatever unit the user chose. Parts
// without data are left out, as in "Off · battery 80% on power · thermal …".
QString AwakeController::statusLine() const {
    QStringList parts;
    if (m_isActive) {
        const std::optional<double> left = remaining();
        parts << QStringLiteral("Awake (%1)")
                     .arg(left ? Format::plainDuration(*left) + QStringLiteral(" left")
                               : QStringLiteral("indefinitely"));
        // ScreenAndSystem adds nothing, being the plain case.
        if (m_level == AwakeLevel::Cooling)
            parts << QStringLiteral("released everything to cool down");
        else if (m_level == AwakeLevel::SystemOnly)
            parts << (m_heatBackoff == HeatBackoff::Screen ? QStringLiteral("screen released to cool down")
                                                           : QStringLiteral("screen may sleep"));
    } else {
        parts << QStringLiteral("Off");
    }
    if (m_reading.batteryPercent) {
        QString battery = QStringLiteral("battery %1%").arg(*m_reading.batteryPercent);
        // Charging is named in preference to "on power", which is left for a battery that is
        // plugged in but not filling.
        if (m_reading.isCharging)
            battery += QStringLiteral(" charging");
        else if (m_reading.onACPower)
            battery += QStringLiteral(" on power");
        parts << battery;
    }
    if (m_reading.batteryTempC)
        parts << Format::fixed(*m_reading.batteryTempC, 1) + QStringLiteral("°C");
    parts << QStringLiteral("thermal ") + thermalLabel(m_reading.thermal).toLower();
    return parts.join(QStringLiteral(" · "));
}

QString AwakeController::menuBarTime() const {
    const std::optional<double> left = remaining();
    if (!m_isActive || m_level == AwakeLevel::Cooling || !left)
        return {};
    // Rounded up, so "0:00" appears only when no time is left: 61 s shows "0:02" and 5400 s
    // "1:30".
    const auto minutes = static_cast<long long>(std::ceil(*left / 60.0));
    return QString::asprintf("%lld:%02lld", minutes / 60, minutes % 60);
}

QString AwakeController::menuBarSymbol() const {
    switch (m_level) {
    case AwakeLevel::ScreenAndSystem:
        return QStringLiteral("flame.fill");
    case AwakeLevel::SystemOnly:
        // Tells a screen released by the heat guard from one the user simply allows to sleep.
        return m_heatBackoff != HeatBackoff::None ? QStringLiteral("thermometer.sun")
                                                  : QStringLiteral("flame");
    case AwakeLevel::Cooling:
        return QStringLiteral("snowflake");
    case AwakeLevel::Off:
        return QStringLiteral("moon.zzz");
    }
    // Reached only by a value outside the enumerators handled above.
    return QStringLiteral("moon.zzz");
}

// Gives the time of day without the date, in the default locale's short format, so an end two days
// away reads like one today.
QString AwakeController::shortTime(const QDateTime& date) const {
    return QLocale().toString(date.toLocalTime().time(), QLocale::ShortFormat);
}
