#include "HotKeyCenter.h"

#include "AwakeController.h"
#include "StopReason.h"
#include "WindowCommands.h"

void HotKeyCenter::toggle(AwakeController& controller, WindowCommands& windows) {
    if (controller.isActive())
        controller.stop(userStopReason);
    else
        controller.start(controller.defaultHours());
    windows.showToggleConfirmation(controller);
}
