/*
 * Checks temperature texts, the raw values of the unit setting and times of day against literal
 * expected strings. The shown unit and the default locale are process-wide, so a guard object made
 * in each pass of a loop sets them and restores them before the next case. Temperatures are given
 * their locale as an argument, whereas times of day read the default one.
 */
#include "LanguageScope.h"
#include "SessionState.h"
#include "Temperature.h"

#include <gtest/gtest.h>

namespace {

// The test program shows Celsius; each case sets its unit and puts that back.
class ShownUnit {
public:
    explicit ShownUnit(Temperature::Unit unit) { Temperature::setShownUnit(unit); }
    ~ShownUnit() { Temperature::setShownUnit(Temperature::Unit::Celsius); }
};

TEST(LocaleFormats, TemperaturesFollowTheUnitAndTheLocalesMeasurementSystem) {
    using Unit = Temperature::Unit;
    const struct {
        Unit unit;
        const char* locale;
        const char* text;
    } cases[] = {
        {Unit::System, "en_US", "88.2°F"}, // the US system
        {Unit::System, "en_GB", "31.2°C"}, // the UK's is imperial too, but reads Celsius
        {Unit::System, "de_DE", "31,2°C"}, // the locale's decimal separator
        {Unit::Fahrenheit, "de_DE", "88,2°F"}, {Unit::Celsius, "en_US", "31.2°C"},
        {Unit::System, "ar_EG", "٣١٫٢°C"}, // the locale's own digits
    };
    for (const auto& c : cases) {
        const ShownUnit shown(c.unit);
        // 31.25 °C is 88.25 °F, and both lie halfway between two tenths: the expected 31.2 and
        // 88.2 take the even digit.
        EXPECT_EQ(Temperature::text(31.25, 1, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromUtf8(c.text))
            << c.locale;
    }
    const ShownUnit fahrenheit(Unit::Fahrenheit);
    // 40 °C is 40 × 9 / 5 + 32 = 104 °F; degrees() follows the shown unit but leaves its letter
    // out.
    EXPECT_EQ(Temperature::degrees(40, 0, QLocale(QLocale::English)), "104°");
}

TEST(LocaleFormats, TheUnitSettingsRawValuesRoundTrip) {
    for (Temperature::Unit unit : Temperature::allUnits)
        EXPECT_EQ(Temperature::unitFromRaw(Temperature::rawValue(unit)), unit);
    // A string that names no unit gives nullopt, not a default unit.
    EXPECT_EQ(Temperature::unitFromRaw(QStringLiteral("kelvin")), std::nullopt);
}

TEST(LocaleFormats, TimesOfDayFollowTheLocalesClock) {
    const QDateTime fivePast(QDate(2026, 12, 18), QTime(17, 5), Qt::LocalTime);
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {{"en_US", "5:05 PM"}, {"de_DE", "17:05"}, {"en_GB", "17:05"}, {"fr_FR", "17:05"}};
    for (const auto& c : cases) {
        const LanguageScope scope(QString::fromLatin1(c.locale));
        EXPECT_EQ(shortTimeOfDay(fivePast), QString::fromUtf8(c.text)) << c.locale;
    }
}

} // namespace
