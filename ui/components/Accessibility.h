#pragma once

class QWidget;

// Leaving decorative widgets out of what assistive technology presents.
namespace Accessibility {

// From now on `widget` reports itself to assistive technology as invisible and without a role, so
// that screen readers (which present only showing objects) pass over it. Call it in the widget's
// constructor. Main thread only.
void hide(QWidget* widget);

// True for a widget hide() was called for.
bool isHidden(const QWidget* widget);

} // namespace Accessibility
