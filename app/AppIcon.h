#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, painted: the flame in a warm gradient on a dark rounded square. The same
// picture as packaging/org.glowmere.Glowmere.svg, so that it exists at every size without an SVG
// renderer. Needs a QGuiApplication (it draws with the symbol font).
QImage appIconImage(int size);

// The icon at the sizes desktops ask for.
QIcon appIcon();
