// In a right-to-left language the painted controls read from the right: what a left-to-right
// language draws at the leading edge lies at the right edge. Checked on the pixels drawn.
#include "Controls.h"
#include "Mirroring.h"
#include "NumericText.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Where `widget`, drawn on white, has ink: the leftmost and rightmost columns of its middle row.
struct Ink {
    int left = -1;
    int right = -1;
};

Ink inkOf(QWidget& widget, int row) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    Ink ink;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, row)) < 200) {
            if (ink.left < 0)
                ink.left = x;
            ink.right = x;
        }
    }
    return ink;
}

class Direction : public testing::TestWithParam<Qt::LayoutDirection> {};

TEST_P(Direction, AProgressBarFillsFromTheLeadingEdge) {
    ThinProgressBar bar(6);
    bar.setLayoutDirection(GetParam());
    bar.resize(200, 8);
    bar.setFraction(0.25);
    // The track is faint; the fill is the dark part.
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    bar.render(&image);
    const bool leftFilled = qGray(image.pixel(20, 4)) < qGray(image.pixel(180, 4));
    EXPECT_EQ(leftFilled, GetParam() == Qt::LeftToRight);
}

TEST_P(Direction, NumbersStartAtTheLeadingEdge) {
    NumericText text;
    text.setLayoutDirection(GetParam());
    text.resize(300, 40);
    text.setText(QStringLiteral("42"));
    const Ink ink = inkOf(text, 20);
    ASSERT_GE(ink.left, 0);
    if (GetParam() == Qt::LeftToRight)
        EXPECT_LT(ink.left, 10);
    else
        EXPECT_GT(ink.right, 290);
}

TEST_P(Direction, AnOnSwitchHasItsKnobAtTheTrailingEnd) {
    Switch toggle(QStringLiteral("switch"));
    toggle.setLayoutDirection(GetParam());
    toggle.resize(toggle.sizeHint());
    toggle.setChecked(true);
    QImage image(toggle.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    toggle.render(&image);
    // The white knob sits at the right in a left-to-right language.
    const int middle = image.height() / 2;
    const bool knobRight = qGray(image.pixel(image.width() - 10, middle)) > qGray(image.pixel(10, middle));
    EXPECT_EQ(knobRight, GetParam() == Qt::LeftToRight);
}

TEST_P(Direction, LeadingTextAlignsWithTheReadingDirection) {
    QWidget widget;
    widget.setLayoutDirection(GetParam());
    widget.resize(100, 20);
    const bool rtl = GetParam() == Qt::RightToLeft;
    EXPECT_EQ(Mirroring::leading(widget), Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft));
    EXPECT_EQ(Mirroring::trailing(widget), Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight));
    EXPECT_EQ(Mirroring::visual(widget, QRectF(10, 0, 20, 20)),
              rtl ? QRectF(70, 0, 20, 20) : QRectF(10, 0, 20, 20));
}

INSTANTIATE_TEST_SUITE_P(, Direction, testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const auto& info) {
                             return info.param == Qt::LeftToRight ? "LeftToRight" : "RightToLeft";
                         });

} // namespace
