#include "MenuBarLabel.h"

#include "AwakeController.h"

MenuBarLabel menuBarLabel(const AwakeController& controller, bool showTime) {
    return {controller.menuBarSymbol(), showTime ? controller.menuBarTime() : QString()};
}
