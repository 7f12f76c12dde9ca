#pragma once

#include "ViewTint.h"

#include <QColor>

class QWidget;

enum class ColorRole;

// The view kit's colour for a presentation tint, in `widget`'s light or dark look.
QColor tintColor(ViewTint tint, const QWidget* widget, qreal opacity = 1.0);

// The kit's colour role of a tint; the highlight colour for the tints over it.
ColorRole colorRole(ViewTint tint);
