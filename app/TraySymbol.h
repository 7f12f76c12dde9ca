#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The tray item's symbol (a symbol name as the controller's menuBarSymbol gives it) drawn at the
// sizes tray hosts ask for (16 to 64 pixels square), legible on light and dark panels alike.
QList<QImage> traySymbolImages(const QString& symbol);

inline constexpr int traySymbolSizes[] = {16, 22, 24, 32, 48, 64};
