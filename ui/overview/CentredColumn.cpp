/*
 * Nests a width-limited widget in a canvas that fills the scroll area, and fixes the heights of
 * the blocks placed in it. Fill the returned layout first, then call keepBlockHeights, which
 * reaches only the blocks already there.
 */
#include "CentredColumn.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

QVBoxLayout* centredColumn(QScrollArea* area, int maxWidth) {
    auto* canvas = new QWidget(area);
    auto* centring = new QHBoxLayout(canvas);
    centring->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(canvas);
    inner->setMaximumWidth(maxWidth);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(24, 24, 24, 24);
    // No alignment is given: the cell takes the full width, and a widget at its maximum is centred
    // in it. With a limit of 920 in 1000, 40 stays free on each side.
    centring->addWidget(inner, 1);
    area->setWidget(canvas);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return column;
}

void keepBlockHeights(QVBoxLayout* column) {
    for (int i = 0; i < column->count(); ++i) {
        // Spacers and nested layouts have no widget and are passed over.
        if (QWidget* block = column->itemAt(i)->widget())
            block->setSizePolicy(block->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }
}
