#include "CentredColumn.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout* centredColumn(QScrollArea* area, int maxWidth) {
    auto* canvas = new QWidget(area);
    auto* centring = new QHBoxLayout(canvas);
    centring->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(canvas);
    inner->setMaximumWidth(maxWidth);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(24, 24, 24, 24);
    centring->addWidget(inner, 1);
    area->setWidget(canvas);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return column;
}
