#include "MenuBarLabel.h"

#include "AwakeController.h"
#include "SessionState.h"

MenuBarLabel menuBarLabel(const AwakeController& controller, bool showTime) {
    return {controller.menuBarSymbol(), showTime ? controller.menuBarTime() : QString()};
}

QString trayToolTip(const AwakeController& controller) {
    if (!controller.watch())
        return controller.statusLine();
    return controller.statusLine() + u'\n' + waitingText(*controller.watch());
}
