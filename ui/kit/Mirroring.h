#pragma once

#include <QRectF>
#include <Qt>

class QLabel;
class QPainter;
class QWidget;

// Painting in the widget's reading direction: what is drawn from the leading edge in a
// left-to-right language starts at the right edge in Arabic. Texts keep their own order.
namespace Mirroring {

// `logical`, measured from `widget`'s leading edge, where it lies in the widget.
QRectF visual(const QWidget& widget, const QRectF& logical);

// Text aligned at `widget`'s leading or trailing edge. A painter does not take the widget's
// direction, so alignments are given as absolute ones.
Qt::Alignment leading(const QWidget& widget);
Qt::Alignment trailing(const QWidget& widget);

// Puts `label`'s text at its leading edge. QLabel aligns a plain text by the text's own direction,
// so a value of digits alone ("31°", "76%") would stay at the left in a right-to-left language.
void alignLeading(QLabel& label);

// Mirrors what `painter` draws next across `widget`'s width when it reads right to left. For
// pictures without text: tracks, bars, knobs, dots.
void followDirection(QPainter& painter, const QWidget& widget);

} // namespace Mirroring
