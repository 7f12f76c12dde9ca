#pragma once

class QCoreApplication;

// Glowmere's texts and Qt's own, in the desktop's languages.
namespace Translations {

// Loads the catalogues for QLocale().uiLanguages() in order (LANGUAGE=de:fr falls back to French
// where German is missing) onto `app`, which owns them. English, and any language Glowmere does not
// ship, loads the English catalogue, which holds its plural forms. Under QApplication this also sets the
// layout direction the language reads in.
void install(QCoreApplication& app);

} // namespace Translations
