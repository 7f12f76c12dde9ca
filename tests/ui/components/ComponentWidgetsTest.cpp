/*
 * Builds the real widgets and checks what a user or a screen reader would get from them: geometry,
 * fonts, palettes, texts and animation state. Most tests size and show a widget on the stack and
 * read it back at once, without running the event loop, so an animation that has just started is
 * caught before it can finish. Visibility matters to the bar and the meter, which animate a change
 * while shown and take it over directly while hidden. accessibleTexts also needs a shown widget,
 * because it skips invisible nodes.
 */
#include "Accessibility.h"
#include "AccessibleTexts.h"
#include "Card.h"
#include "CardHeader.h"
#include "Controls.h"
#include "SampleSave.h"
#include "SaveRow.h"
#include "SaveText.h"
#include "StatTile.h"
#include "StyledLabel.h"
#include "TemperatureBar.h"
#include "ThermalMeter.h"

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(CardWidget, InsetsItsContentByThePadding) {
    Card card(18, new QLabel(QStringLiteral("Inside")));
    card.resize(300, 100);
    card.show();
    // Qt applies a layout when its widget is shown, so the geometry is read only after show().
    EXPECT_EQ(card.content()->geometry().topLeft(), QPoint(18, 18));
    EXPECT_EQ(card.content()->width(), 300 - 36);
}

TEST(CardWidget, FillsItsHeightOnlyWithContentThatGrows) {
    auto* grows = new QLabel(QStringLiteral("Table"));
    grows->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    Card table(0, grows);
    table.resize(300, 200);
    table.show();
    EXPECT_EQ(grows->geometry(), QRect(0, 0, 300, 200));

    auto* fixed = new QLabel(QStringLiteral("Reading"));
    Card reading(16, fixed);
    reading.resize(300, 200);
    reading.show();
    EXPECT_EQ(fixed->y(), 16);
    // The padding leaves 200 - 32 = 168 units of height. A label without an expanding policy has
    // to stay below that, whereas the expanding one above fills its card completely.
    EXPECT_LT(fixed->height(), 200 - 32);
}

TEST(StyledLabelWidget, FollowsTheAppearanceOfItsWindow) {
    QWidget window;
    window.setPalette(Theme::palette(false));
    auto* label =
        new StyledLabel(QStringLiteral("Last 12 hours"), TextStyle::Body, ColorRole::SecondaryText, &window);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), Theme::color(ColorRole::SecondaryText, false));
    // The label is a child of the window, so a palette set on the window reaches it without a call
    // on the label. It has to pick its colour again at that point, or it would keep the one from
    // construction.
    window.setPalette(Theme::palette(true));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), Theme::color(ColorRole::SecondaryText, true));
}

// A watched program's name is shown as it is written, whatever markup it looks like.
TEST(LabelWidgets, ShowMarkupAsWritten) {
    // If a label took this as rich text, the tags would vanish and its size hint would be narrower
    // than the literal string. Comparing widths shows that without painting anything.
    const QString name = QStringLiteral("While <b>make</b> runs");
    StyledLabel styled(name, TextStyle::Body, ColorRole::PrimaryText);
    TintLabel tint(Typography::font(TextStyle::Body), ViewTint::Primary);
    tint.setText(name);
    for (QLabel* label : {static_cast<QLabel*>(&styled), static_cast<QLabel*>(&tint)})
        EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(name));
}

TEST(CardHeaderWidget, ReadsItsTitleAndKeepsTheIconOutOfTheTree) {
    CardHeader header(QStringLiteral("Temperature"), QStringLiteral("thermometer.medium"), ColorRole::Red);
    header.show();
    EXPECT_EQ(header.title(), QStringLiteral("Temperature"));
    // The list has to match exactly, so an icon exposed as a text node would fail here as an extra
    // entry.
    EXPECT_EQ(accessibleTexts(&header), QStringList{QStringLiteral("Temperature")});
    header.setTint(ColorRole::SecondaryText);
    EXPECT_EQ(header.tint(), ColorRole::SecondaryText);
}

TEST(StatTileWidget, ShowsValueAndLabelToEveryone) {
    StatTile tile(QStringLiteral("12h 5m"), QStringLiteral("Kept awake"), QStringLiteral("bolt.fill"),
                  ColorRole::Orange);
    tile.show();
    EXPECT_EQ(tile.value(), QStringLiteral("12h 5m"));
    EXPECT_EQ(tile.label(), QStringLiteral("Kept awake"));
    EXPECT_EQ(accessibleTexts(&tile), (QStringList{QStringLiteral("12h 5m"), QStringLiteral("Kept awake")}));
    tile.setValue(QStringLiteral("12h 6m"));
    EXPECT_EQ(tile.value(), QStringLiteral("12h 6m"));
}

TEST(StatTileWidget, ShrinksALongValueToSeventyPercentBeforeCuttingIt) {
    const QString value = QStringLiteral("1,234,567 h");
    StatTile tile(value, QStringLiteral("Kept awake"), QStringLiteral("bolt.fill"), ColorRole::Orange);
    tile.resize(400, 140);
    tile.show();
    // A QFont holds its size in pixels or in points, and pixelSize() is -1 when points were used,
    // so the size is read from whichever is set.
    const auto valueSize = [&tile] {
        const QFont font = tile.valueFont();
        return font.pixelSize() > 0 ? qreal(font.pixelSize()) : font.pointSizeF();
    };
    const qreal full = valueSize();
    // Measured at 400 wide, where the value still has its full size. The widths below are this one
    // scaled, plus 32 for the part of the tile the value cannot use.
    const int naturalWidth = QFontMetrics(tile.valueFont()).horizontalAdvance(value);

    // A little too narrow: smaller, but above the floor.
    tile.resize(naturalWidth * 9 / 10 + 32, 140);
    const qreal shrunk = valueSize();
    EXPECT_LT(shrunk, full);
    EXPECT_GT(shrunk, full * 0.7);

    // Far too narrow: 70 % and no less.
    tile.resize(naturalWidth / 3 + 32, 140);
    // A third of the natural width would call for about 33 %, so the floor decides. The tolerance
    // of 1 leaves room for a rounded font size.
    EXPECT_NEAR(valueSize(), full * 0.7, 1.0);
}

TEST(TemperatureBarWidget, DrawsNoKnobWithoutATemperature) {
    TemperatureBar bar(std::nullopt, 38, 42, 47);
    bar.resize(330, bar.sizeHint().height());
    EXPECT_FALSE(bar.knobX());
}

TEST(TemperatureBarWidget, HoldsTheKnobAtTheEndsOfTheTrack) {
    TemperatureBar bar(55, 38, 42, 47);
    bar.resize(330, bar.sizeHint().height());
    bar.show();
    EXPECT_DOUBLE_EQ(*bar.knobX(), bar.trackRect().width());
    // Hidden first, so that the new temperature applies at once and the knob can be read at its
    // final place, 0.
    bar.hide();
    bar.setTemperature(15);
    EXPECT_DOUBLE_EQ(*bar.knobX(), 0);
}

// Motion as a desktop that allows it, whatever this machine's settings say.
struct MotionAllowed {
    // Declare it before the widget under test: locals are destroyed in reverse order, so the
    // variable then stays set for the widget's whole life.
    MotionAllowed() { qputenv("GLOWMERE_REDUCE_MOTION", "0"); }
    ~MotionAllowed() { qunsetenv("GLOWMERE_REDUCE_MOTION"); }
};

TEST(TemperatureBarWidget, SpringsToANewTemperatureOnlyWhileShown) {
    const MotionAllowed motion;
    TemperatureBar bar(30, 38, 42, 47);
    bar.resize(330, bar.sizeHint().height());
    bar.show();
    // The target has to lie above the old temperature for the check below to work: the knob starts
    // at a third of the track and heads for 25/30 of it, so anything short of that is still
    // moving.
    bar.setTemperature(45);
    // Still on its way: the spring has only just started.
    EXPECT_LT(*bar.knobX(), TemperatureBarRules::x(45, bar.trackRect().width()));
    // Hiding ends the spring and puts the knob on its target, so it cannot be left halfway.
    bar.hide();
    EXPECT_DOUBLE_EQ(*bar.knobX(), TemperatureBarRules::x(45, bar.trackRect().width()));
}

TEST(ThermalMeterWidget, BlendsToANewStateOnlyWhileShown) {
    const MotionAllowed motion;
    ThermalMeter meter(0);
    // Not shown yet, so the state changes without a blend.
    meter.setState(2);
    EXPECT_FALSE(meter.isTransitioning());
    meter.show();
    meter.setState(3);
    EXPECT_TRUE(meter.isTransitioning());
    meter.hide();
    EXPECT_FALSE(meter.isTransitioning());
    EXPECT_EQ(meter.state(), 3);
}

TEST(Accessibility, LeavesTheBarAndTheMeterOut) {
    TemperatureBar bar(35, 38, 42, 47);
    ThermalMeter meter(2);
    bar.show();
    meter.show();
    // Both widgets are shown, so the invisible state found here comes from leaving them out on
    // purpose and not from their being hidden. That state is what makes collectAccessibleTexts
    // skip them.
    for (QWidget* widget : {static_cast<QWidget*>(&bar), static_cast<QWidget*>(&meter)}) {
        EXPECT_TRUE(Accessibility::isHidden(widget));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->state().invisible);
        EXPECT_EQ(node->role(), QAccessible::NoRole);
    }
}

TEST(SaveRowWidget, TheOverviewsRowCarriesTheLatestLine) {
    const History::Save shown = sampleSave(History::Save::Severity::Screen);
    SaveRow emphasized(shown, true);
    emphasized.show();
    const QStringList expected{QStringLiteral("Rested your screen to cool off"), SaveText::body(shown),
                               QStringLiteral("Friday, Mar 14, 2:04 PM")};
    // Emphasis only adds a line in front; the other three keep their order, and the visible texts
    // and the accessible ones agree.
    EXPECT_EQ(emphasized.texts(), QStringList{QStringLiteral("Latest heat save")} + expected);
    EXPECT_EQ(accessibleTexts(&emphasized), QStringList{QStringLiteral("Latest heat save")} + expected);

    SaveRow plain(shown, false);
    plain.show();
    EXPECT_EQ(plain.texts(), expected);
    EXPECT_EQ(accessibleTexts(&plain), expected);
}

TEST(SaveRowWidget, FollowsANewSave) {
    SaveRow row(sampleSave(History::Save::Severity::Screen), true);
    const History::Save cooled = sampleSave(History::Save::Severity::CooledDown);
    row.setSave(cooled);
    // Index 0 is the extra line of an emphasized row, so title and sentence sit at 1 and 2.
    EXPECT_EQ(row.texts().at(1), QStringLiteral("Cooled your computer down"));
    EXPECT_EQ(row.texts().at(2), SaveText::body(cooled));
}

TEST(SaveRowWidget, WrapsTheSentenceInsteadOfCuttingIt) {
    SaveRow row(sampleSave(History::Save::Severity::CooledDown), false);
    row.resize(600, row.heightForWidth(600));
    const int wide = row.heightForWidth(600);
    const int narrow = row.heightForWidth(260);
    // A sentence cut to one line would need the same height at both widths.
    EXPECT_GT(narrow, wide);
}

} // namespace
