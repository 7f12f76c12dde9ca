// Every text of every view, in every state, as a person reads it: whole (never cut, elided or
// pushed out of its window) with the fonts Linux desktops ship, and in this program's own words.
// The font dpi comes from the process (QT_FONT_DPI); CTest runs the table at 96 and at 120 dpi.
#include "NumericText.h"
#include "SessionTable.h"
#include "Typography.h"
#include "ViewScenes.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// What does not fit, one line per text: "'Sleeps normally' needs 221 px, has 190".
using Faults = QStringList;

QString quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

void needWidth(Faults& faults, const QString& text, qreal needed, qreal room) {
    // Half a pixel for the rounding of advances.
    if (needed > room + 0.5)
        faults << QStringLiteral("%1 needs %2 px, has %3").arg(quoted(text)).arg(needed, 0, 'f', 1).arg(room);
}

// True when `widget` is drawn inside every ancestor up to the view or the nearest scrolling
// viewport, whose content may lie beyond its edge.
bool insideAncestors(const QWidget* widget, const QWidget* view) {
    QRect area = widget->rect();
    for (const QWidget* w = widget; w != view && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        area.translate(w->pos());
        if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) &&
            static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent)
            return true;
        if (!parent->rect().contains(area))
            return false;
    }
    return true;
}

// The pieces of `text` that a wrapping label cannot break, without their trailing spaces.
QStringList unbreakablePieces(const QString& text) {
    QStringList pieces;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const QString piece = text.mid(start, breaks.position() - start).trimmed();
        if (!piece.isEmpty())
            pieces << piece;
        start = breaks.position();
    }
    return pieces;
}

void checkLabel(Faults& faults, const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || Qt::mightBeRichText(text))
        return;
    const QFontMetricsF metrics(label->font());
    const qreal room = label->contentsRect().width() - 2 * label->margin();
    if (!label->wordWrap()) {
        needWidth(faults, text, metrics.horizontalAdvance(text), room);
        if (metrics.height() > label->contentsRect().height() + 1)
            faults << QStringLiteral("%1 is %2 px high, has %3")
                          .arg(quoted(text))
                          .arg(metrics.height())
                          .arg(label->contentsRect().height());
        return;
    }
    // A wrapped text still overflows where a piece between two breaks is wider than the label (a
    // word, or in Chinese and Japanese, which break between characters, a character or two).
    for (const QString& word : unbreakablePieces(text))
        needWidth(faults, word, metrics.horizontalAdvance(word), room);
    if (label->heightForWidth(label->width()) > label->height())
        faults << QStringLiteral("%1 wraps to %2 px high, has %3")
                      .arg(quoted(text))
                      .arg(label->heightForWidth(label->width()))
                      .arg(label->height());
}

void checkSessionTable(Faults& faults, const SessionTable* table) {
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QFont font = column == 1 ? Typography::monospacedDigits(table->font()) : table->font();
        const QFontMetricsF metrics(font);
        // The first and last columns keep their side padding; the last draws its symbol first.
        qreal room = table->horizontalHeader()->sectionSize(column);
        if (column != 1)
            room -= SessionTable::sidePadding;
        if (column == 2)
            room -= metrics.height() + 5;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            needWidth(faults, text, metrics.horizontalAdvance(text), room);
        }
    }
}

// Everything in `view` that shows text and is cut.
Faults cutTexts(QWidget& view) {
    Faults faults;
    for (QWidget* widget : view.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&view))
            continue;
        const int before = faults.size();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            checkLabel(faults, label);
        } else if (auto* numeric = qobject_cast<NumericText*>(widget)) {
            const QString text = numeric->text();
            needWidth(faults, text, QFontMetricsF(numeric->fittedFont(text)).horizontalAdvance(text),
                      numeric->width());
        } else if (auto* table = qobject_cast<SessionTable*>(widget)) {
            checkSessionTable(faults, table);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                needWidth(faults, tabs->tabText(i),
                          tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) + tabs->iconSize().width(),
                          tabs->tabRect(i).width());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            needWidth(faults, combo->currentText(), combo->sizeHint().width(), combo->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A painted or styled button asks for the room its text needs.
            if (!button->text().isEmpty() && button->sizeHint().isValid())
                needWidth(faults, button->text(), button->sizeHint().width(), button->width());
        }
        const QString shown = widget->property("text").toString();
        if (faults.size() == before && !shown.isEmpty() && !insideAncestors(widget, &view))
            faults << QStringLiteral("%1 lies outside its window").arg(quoted(shown));
    }
    return faults;
}

// A desktop font, a group of views and the language they speak (none: English).
struct FitCase {
    const char* family;
    QString group;
    const char* language = nullptr;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.family << " / " << c.group.toStdString() << " / " << (c.language ? c.language : "en");
}

// The fonts of Debian (DejaVu Sans), GNOME (Cantarell), KDE Plasma (Noto Sans) and Ubuntu, each
// with every group of views; then every other language in Noto Sans, the font that covers them all.
std::vector<FitCase> fitCases() {
    std::vector<FitCase> cases;
    for (const char* family : {"DejaVu Sans", "Cantarell", "Noto Sans", "Ubuntu"})
        for (const QString& group : ViewScenes::groups())
            cases.push_back({family, group});
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "zh_CN", "ja", "ar"})
        for (const QString& group : ViewScenes::groups())
            cases.push_back({"Noto Sans", group, language});
    return cases;
}

// The views built while it lives speak `language`, in its locale's formats and direction.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const char* language) {
        if (!language)
            return;
        const QString name = QString::fromLatin1(language);
        m_loaded = m_translator.load(QStringLiteral(":/i18n/glowmere_") + name);
        QLocale::setDefault(QLocale(name));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~SpokenLanguage() {
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_locale);
    }
    bool loaded() const { return m_loaded; }

private:
    QLocale m_locale;
    QTranslator m_translator;
    bool m_loaded = true;
};

class TextsFit : public testing::TestWithParam<FitCase> {};

TEST_P(TextsFit, NoTextIsCut) {
    // Named copies rather than a structured binding: clang 14 cannot capture one in a lambda.
    const char* family = GetParam().family;
    const QString group = GetParam().group;
    if (!QFontDatabase::families().contains(QLatin1String(family)))
        GTEST_SKIP() << family << " is not installed";
    const SpokenLanguage language(GetParam().language);
    ASSERT_TRUE(language.loaded());
    const QFont before = QApplication::font();
    QFont font = before;
    font.setFamilies({QString::fromLatin1(family)});
    QApplication::setFont(font);
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    int scenes = 0;
    ViewScenes::visit(group, [&](const QString& name, QWidget& view) {
        ++scenes;
        const Faults faults = cutTexts(view);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(name) << " in " << family << " at " << dpi << " dpi:\n  "
                                      << qPrintable(faults.join(QStringLiteral("\n  ")));
    });
    QApplication::setFont(before);
    EXPECT_GT(scenes, 0);
}

INSTANTIATE_TEST_SUITE_P(, TextsFit, testing::ValuesIn(fitCases()), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.family) + QLatin1Char('_') + info.param.group;
    if (info.param.language)
        name += QLatin1Char('_') + QString::fromLatin1(info.param.language);
    return name.remove(QLatin1Char(' ')).toStdString();
});

// Another platform's names, in any text a person or a screen reader meets.
const QRegularExpression foreignWords(
    QStringLiteral("\\b(Mac|Macs|macOS|MacBooks?|Dock|Finder|Siri)\\b|menu bar|⌘|⌥|⌃"),
    QRegularExpression::CaseInsensitiveOption);

// The texts of `object` and everything under it in the accessibility tree, and the tooltips,
// window titles and closed pickers' choices of its widgets.
void collectTexts(QAccessibleInterface* object, QStringList& texts) {
    if (!object)
        return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << object->text(kind);
    for (int i = 0; i < object->childCount(); ++i)
        collectTexts(object->child(i), texts);
}

QStringList textsOf(QWidget& view) {
    QStringList texts{view.windowTitle()};
    collectTexts(QAccessible::queryAccessibleInterface(&view), texts);
    for (QWidget* widget : view.findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->property("text").toString();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
    }
    texts.removeAll(QString());
    return texts;
}

class ViewWords : public testing::TestWithParam<QString> {};

TEST_P(ViewWords, NameNoOtherPlatform) {
    int scenes = 0;
    ViewScenes::visit(GetParam(), [&](const QString& name, QWidget& view) {
        ++scenes;
        const QStringList texts = textsOf(view);
        EXPECT_GT(texts.size(), 1) << qPrintable(name);
        for (const QString& text : texts)
            EXPECT_FALSE(foreignWords.match(text).hasMatch()) << qPrintable(name) << ": " << qPrintable(text);
    });
    EXPECT_GT(scenes, 0);
}

INSTANTIATE_TEST_SUITE_P(, ViewWords, testing::ValuesIn(ViewScenes::groups()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
