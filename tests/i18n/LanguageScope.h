/*
 * Switches the process-wide translator and default locale in the constructor and puts both back in
 * the destructor, so nested scopes must end in reverse order of creation.
 */
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

// While it lives, Glowmere speaks `language` from its embedded catalogue, in that locale's formats.
class LanguageScope {
public:
    explicit LanguageScope(const QString& language)
        : m_loaded(m_translator.load(QStringLiteral(":/i18n/glowmere_") + language)) {
        QLocale::setDefault(QLocale(language));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~LanguageScope() {
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_locale);
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    bool loaded() const { return m_loaded; }

private:
    // Holds the default locale as it was before the constructor body replaced it.
    QLocale m_locale;
    QTranslator m_translator;
    // Must stay declared after m_translator, because its initialiser calls load() on it.
    bool m_loaded;
};
