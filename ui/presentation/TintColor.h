#pragma once

#include "ViewTint.h"

#include <QColor>

class QWidget;

// The view kit's colour for a presentation tint, in `widget`'s light or dark look.
QColor tintColor(ViewTint tint, const QWidget* widget, qreal opacity = 1.0);
