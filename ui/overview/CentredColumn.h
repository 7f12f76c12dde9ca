#pragma once

class QScrollArea;
class QVBoxLayout;

// Makes `area` scroll vertically over a column at most `maxWidth` wide, centred, padded 24 on every
// side; returns the column's layout.
QVBoxLayout* centredColumn(QScrollArea* area, int maxWidth);

// Keeps every block of `column` at its preferred height, so that the page scrolls instead of squeezing
// its blocks when the window is short.
void keepBlockHeights(QVBoxLayout* column);
