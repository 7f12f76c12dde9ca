#pragma once

class QWidget;

// Keeps `window` (a window of fixed width whose texts wrap) at least as tall as its wrapped texts
// need, whenever it shows or its layout changes. A new window is first sized to at most two thirds
// of the screen, which on a small laptop screen or with large text would squeeze its rows
// together. Main thread only.
void keepWrappedHeight(QWidget* window);
