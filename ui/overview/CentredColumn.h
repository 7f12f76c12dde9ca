#pragma once

class QScrollArea;
class QVBoxLayout;

// Makes `area` scroll vertically over a column at most `maxWidth` wide, centred, padded 24 on every
// side; returns the column's layout.
QVBoxLayout* centredColumn(QScrollArea* area, int maxWidth);
