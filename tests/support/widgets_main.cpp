#include "Temperature.h"
#include "Translations.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>

// Widget tests: the same fixed locale and time zone as the other tests, a QApplication, and the
// offscreen platform unless the caller chose one (Xvfb for the tests that need a real X server).
int main(int argc, char** argv) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    // English texts, with the plural forms of its catalogue, and Celsius whatever the locale measures in.
    Translations::install(app);
    Temperature::setShownUnit(Temperature::Unit::Celsius);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
