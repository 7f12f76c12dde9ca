#include "Temperature.h"
#include "Translations.h"
#include <QCoreApplication>

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>

// Tests run in a fixed locale and time zone so that short times and stamps are predictable.
int main(int argc, char** argv) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication app(argc, argv);
    // English texts, with the plural forms of its catalogue, and Celsius whatever the locale measures in.
    Translations::install(app);
    Temperature::setShownUnit(Temperature::Unit::Celsius);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
