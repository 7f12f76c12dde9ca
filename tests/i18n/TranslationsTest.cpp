#include "Translations.h"
#include "Format.h"
#include "LanguageScope.h"
#include "PanelPresentation.h"
#include "SettingsRules.h"
#include "ValueTypes.h"

#include <QApplication>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A language and how many ways "%n hours" reads in it. With the number written out, Arabic's six
// forms read in two: its zero, one, two and eleven and more take the singular.
struct Language {
    const char* name;
    int pluralForms;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

const Language languages[] = {{"de", 2}, {"fr", 2}, {"es", 2},    {"it", 2}, {"pt_BR", 2},
                              {"pl", 3}, {"ru", 3}, {"zh_CN", 1}, {"ja", 1}, {"ar", 2}};

class Catalogue : public testing::TestWithParam<Language> {};

TEST_P(Catalogue, SpeaksItsLanguage) {
    const LanguageScope scope(QString::fromLatin1(GetParam().name));
    ASSERT_TRUE(scope.loaded());
    for (const QString& text : {PanelPresentation::keepScreenOnTitle(), SettingsText::windowTitle(),
                                PanelPresentation::eyebrow(AwakeLevel::Off, HeatBackoff::None).text,
                                longLabel(DurationOption::Forever)})
        EXPECT_FALSE(text.contains(QLatin1String("Keep")) || text.contains(QLatin1String("Settings")) ||
                     text == QLatin1String("Off") || text.contains(QLatin1String("stop it")))
            << text.toStdString();
}

TEST_P(Catalogue, HasEveryPluralFormItsLanguageHas) {
    const LanguageScope scope(QString::fromLatin1(GetParam().name));
    // One count of each of Arabic's six forms, which also covers the Slavic three and the usual two.
    QSet<QString> forms;
    for (int hours : {0, 1, 2, 3, 11, 100})
        forms << QCoreApplication::translate("ValueTypes", "%n hour(s)", nullptr, hours)
                     .remove(QString::number(hours));
    EXPECT_EQ(forms.size(), GetParam().pluralForms) << QStringList(forms.values()).join(u'|').toStdString();
}

TEST_P(Catalogue, ArabicAloneReadsRightToLeft) {
    const LanguageScope scope(QString::fromLatin1(GetParam().name));
    EXPECT_EQ(QGuiApplication::layoutDirection(),
              GetParam().name == std::string("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(, Catalogue, testing::ValuesIn(languages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Translations, TheDirectionComesBackWithTheLanguage) {
    {
        const LanguageScope arabic(QStringLiteral("ar"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST(Translations, EnglishHasItsPluralForms) {
    // The test program has installed the catalogues for en_US, as the program does at start.
    EXPECT_EQ(longLabel(DurationOption::One), "1 hour");
    EXPECT_EQ(longLabel(DurationOption::Twelve), "12 hours");
}

TEST(Translations, DurationsAndTotalsAreWrittenInTheLanguage) {
    const LanguageScope german(QStringLiteral("de"));
    EXPECT_NE(Format::duration(7 * 3600 + 59 * 60), "7h 59m");
    EXPECT_TRUE(Format::duration(7 * 3600 + 59 * 60).contains(QLatin1String("59")));
    EXPECT_TRUE(Format::total(1234 * 3600.0).contains(QLatin1String("1.234")))
        << Format::total(1234 * 3600.0).toStdString();
    // Scripts read the status line's durations the same in every language.
    EXPECT_EQ(Format::plainDuration(7 * 3600 + 59 * 60), "7h 59m");
}

} // namespace
