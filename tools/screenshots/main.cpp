// Renders every registered view offscreen, in light and dark, to PNG files.
//
//   glowmere_screenshots [--out DIR] [--scale RATIO] [--font FAMILY] [NAME...]
//
// With names, only those renders run. The font dpi is the platform's (QT_FONT_DPI sets it).
#include "Screenshots.h"
#include "Theme.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <map>

namespace {

std::map<QString, ShotFunction>& registry() {
    static std::map<QString, ShotFunction> renders;
    return renders;
}

} // namespace

bool registerShots(const char* name, ShotFunction function) {
    registry()[QString::fromLatin1(name)] = function;
    return true;
}

Shots::Shots(QString directory, bool dark, qreal devicePixelRatio)
    : m_directory(std::move(directory))
    , m_dark(dark)
    , m_ratio(devicePixelRatio) {}

void Shots::save(QWidget& widget, const QString& name, QSize size) {
    widget.setPalette(Theme::palette(m_dark));
    if (size.isValid())
        widget.resize(size);
    widget.ensurePolished();
    QPixmap picture(widget.size() * m_ratio);
    picture.setDevicePixelRatio(m_ratio);
    picture.fill(Theme::color(ColorRole::WindowBackground, m_dark));
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QString file = QDir(m_directory).filePath(name + (m_dark ? "-dark.png" : "-light.png"));
    if (!picture.save(file))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    ++m_count;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures show the still state: no render waits for an animation.
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    QApplication app(argc, argv);
    // A desktop's own locale, not the C locale of a bare shell: short times without seconds.
    if (QLocale().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The language the environment names (LANGUAGE, LC_ALL), as the program speaks it.
    Translations::install(app);

    QCommandLineParser parser;
    parser.addOption({"out", "Directory for the PNG files.", "dir", "build/screenshots"});
    parser.addOption({"scale", "Device pixel ratio of the pictures.", "ratio", "2"});
    parser.addOption({"font", "Font family of the texts, as a desktop's font setting would give.", "family"});
    parser.addPositionalArgument("names", "Renders to run (all when none).");
    parser.addHelpOption();
    parser.process(app);

    if (parser.isSet("font")) {
        QFont font = QApplication::font();
        font.setFamilies({parser.value("font")});
        QApplication::setFont(font);
    }
    const QString out = parser.value("out");
    QDir().mkpath(out);
    const qreal ratio = parser.value("scale").toDouble();
    const QStringList wanted = parser.positionalArguments();

    int written = 0;
    for (const auto& [name, render] : registry()) {
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        for (bool dark : {false, true}) {
            app.setPalette(Theme::palette(dark));
            Shots shots(out, dark, ratio > 0 ? ratio : 2.0);
            render(shots);
            written += shots.count();
        }
    }
    std::printf("%d pictures in %s\n", written, qPrintable(QDir(out).absolutePath()));
    return written > 0 ? 0 : 1;
}
