/*
 * Checks that the symbol table, the bundled font and the names used in the program agree, and that
 * symbols draw properly. Names come from a hand-kept list and from a scan of the source folders,
 * and each must have an entry. Each entry must in turn have a glyph in the font and leave visible
 * ink. The drawing tests render to images and count or measure pixels by their alpha.
 */
#include "Symbols.h"
#include "TestData.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every symbol the windows, the tray item and the automation texts name.
const char* const kUsedByViews[] = {
    "flame.fill",
    "flame",
    "thermometer.sun.fill",
    "thermometer.sun",
    "thermometer.medium",
    "snowflake",
    "moon.zzz",
    "moon.haze",
    "moon.stars",
    "bolt.fill",
    "battery.75percent",
    "gauge.with.dots.needle.33percent",
    "stop.fill",
    "stop.circle",
    "checkmark.circle",
    "exclamationmark.circle",
    "checkmark.shield",
    "shield.lefthalf.filled",
    "chart.xyaxis.line",
    "clock",
    "plus",
    "display",
    "laptopcomputer",
    "gearshape",
};

// Reads the font straight from the resources, independent of the Symbols code under test. If the
// resource cannot be opened the result is an invalid font, which the caller asserts against.
QRawFont bundledFont() {
    QFile file(QStringLiteral(":/glowmere/symbols.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return QRawFont();
    return QRawFont(file.readAll(), 24);
}

// Dotted lower-case literals that are file names or reverse domain names rather than symbols.
bool isNotASymbol(const QString& literal) {
    // Matches a known file ending or a domain-like start: settings.json and org.example.app are
    // rejected as symbols, flame.fill is kept.
    static const QRegularExpression pattern(QStringLiteral(
        "\\.(log|json|ini|ttf|desktop|png|svg|txt|qrc|service|conf|xml|sh)$|^(org|com|io|net|qt)\\."));
    return pattern.match(literal).hasMatch();
}

// Symbol names written in the program's sources: dotted lower-case literals anywhere, and any
// lower-case literal on a line that calls Symbols.
QSet<QString> namesInSources() {
    // The whole literal must consist of lower-case letters and digits, in parts joined by dots,
    // and begin with a letter. battery.75percent matches; text with spaces, capitals, hyphens or
    // underscores does not.
    static const QRegularExpression literal(QStringLiteral("\"([a-z][a-z0-9]*(?:\\.[a-z0-9]+)*)\""));
    QSet<QString> names;
    for (const char* folder : {"ui", "app", "control", "engine"}) {
        QDirIterator it(sourcePath(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                // A quoted lower-case header name has the same form as a dotted symbol name, so
                // include lines are left out.
                if (line.trimmed().startsWith(QLatin1String("#include")))
                    continue;
                // Judged per line: an undotted word such as plus is collected only when Symbols::
                // stands on the same line, because elsewhere it could be any ordinary string.
                const bool callsSymbols = line.contains(QLatin1String("Symbols::"));
                for (const auto& match : literal.globalMatch(line)) {
                    const QString name = match.captured(1);
                    if ((name.contains(QLatin1Char('.')) && !isNotASymbol(name)) || callsSymbols)
                        names.insert(name);
                }
            }
        }
    }
    return names;
}

TEST(Symbols, EveryNameTheViewsUseHasAnEntry) {
    // The list also covers undotted names such as clock, which the source scan can miss when they
    // stand on a line without a Symbols call.
    for (const char* name : kUsedByViews)
        EXPECT_TRUE(Symbols::has(QString::fromLatin1(name))) << name;
}

TEST(Symbols, EveryNameInTheSourcesHasAnEntry) {
    const QSet<QString> names = namesInSources();
    // If the scan read no files, the loop below would have nothing to check and would pass; a name
    // known to be in use guards against that.
    ASSERT_TRUE(names.contains(QStringLiteral("flame.fill"))) << "the scan found nothing";
    for (const QString& name : names)
        EXPECT_TRUE(Symbols::has(name)) << name.toStdString();
}

TEST(Symbols, EveryEntryHasItsGlyphInTheBundledFont) {
    const QRawFont font = bundledFont();
    ASSERT_TRUE(font.isValid());
    for (const QString& name : Symbols::names()) {
        const QString glyph = Symbols::glyph(name);
        // Each glyph is one code point above U+FFFF, stored as a surrogate pair. The size is
        // asserted first because both halves are indexed on the next line.
        ASSERT_EQ(glyph.size(), 2) << name.toStdString();
        EXPECT_TRUE(font.supportsCharacter(QChar::surrogateToUcs4(glyph[0], glyph[1]))) << name.toStdString();
    }
}

TEST(Symbols, UnknownNamesDrawNothing) {
    // One letter short of a real name, so a lookup by prefix or likeness would be caught.
    EXPECT_FALSE(Symbols::has(QStringLiteral("flame.fil")));
    EXPECT_TRUE(Symbols::glyph(QStringLiteral("nosuch.symbol")).isEmpty());
    EXPECT_TRUE(Symbols::icon(QStringLiteral("nosuch.symbol"), 16, Qt::black).isNull());
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    EXPECT_FALSE(Symbols::draw(painter, QRectF(0, 0, 20, 20), QStringLiteral("nosuch.symbol"), Qt::black));
}

// Counts pixels more than half opaque, on the alpha scale of 0 to 255, so faint antialiased edges
// are left out.
int inkedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    return count;
}

TEST(Symbols, EveryEntryDrawsVisibleInkInsideItsBox) {
    // An empty family would mean the font was not loaded, and the ink counts would then say
    // nothing about its glyphs.
    ASSERT_FALSE(Symbols::fontFamily().isEmpty());
    for (const QString& name : Symbols::names()) {
        const QImage image = Symbols::pixmap(name, 32, Qt::black).toImage();
        const int ink = inkedPixels(image);
        EXPECT_GT(ink, 20) << name.toStdString();
        // A count equal to the full 32 × 32 = 1024 would be a solid block instead of a symbol.
        EXPECT_LT(ink, 32 * 32) << name.toStdString();
    }
}

QRect inkBounds(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the bounds.
    // An image without ink returns it still null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(Symbols, SymmetricGlyphsSitInTheMiddleOfTheirBox) {
    for (const char* name : {"stop.fill", "plus", "checkmark.circle", "snowflake"}) {
        const QImage image = Symbols::pixmap(QString::fromLatin1(name), 40, Qt::black).toImage();
        const QRect ink = inkBounds(image);
        // Pixels 0 to 39 have their middle at 19.5. QRect::center() gives whole numbers, so the
        // tolerance accepts centres from 18 to 21.
        EXPECT_NEAR(ink.center().x(), 19.5, 1.5) << name;
        EXPECT_NEAR(ink.center().y(), 19.5, 1.5) << name;
        // Integer division makes this more than 13 pixels, so a tiny glyph in the right place does
        // not pass.
        EXPECT_GT(ink.height(), 40 / 3) << name;
    }
}

TEST(Symbols, OutlinedFlameLeavesTheFilledBodyOpen) {
    const QImage filled = Symbols::pixmap(QStringLiteral("flame.fill"), 48, Qt::black).toImage();
    const QImage outlined = Symbols::pixmap(QStringLiteral("flame"), 48, Qt::black).toImage();
    // Counts pixels solid in the filled flame and nearly clear in the outlined one. Alpha values
    // between 50 and 200 count for neither, which keeps antialiased edges out.
    int open = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            open += qAlpha(filled.pixel(x, y)) > 200 && qAlpha(outlined.pixel(x, y)) < 50;
    // More than a fifth of the filled ink must be open: for 1000 inked pixels, at least 201.
    EXPECT_GT(open, inkedPixels(filled) / 5);
}

} // namespace
