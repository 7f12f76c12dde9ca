#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// QGuiApplication reads this message to choose its layout direction. Qt's own catalogue carries it
// too, but Glowmere's must not depend on that package being installed.
//: "RTL" in languages written right to left, such as Arabic; "LTR" in all others.
[[maybe_unused]] const char* const layoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Loads the first of `catalogue`'s files that a language of the user's has, else `fallback`'s.
void load(QCoreApplication& app, const QString& catalogue, const QString& folder,
          const QString& fallback = {}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), catalogue, QStringLiteral("_"), folder) ||
        (!fallback.isEmpty() && translator->load(fallback, folder)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void Translations::install(QCoreApplication& app) {
    // Qt's first, so that Glowmere's, installed later, is asked first where both know a text.
    load(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A language without a catalogue reads English, whose catalogue holds its plural forms.
    load(app, QStringLiteral("glowmere"), QStringLiteral(":/i18n"), QStringLiteral("glowmere_en"));
}
