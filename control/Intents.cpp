/*
 * Each function acts on the controller first and reads the status line last, so the answer
 * reflects what the action just changed.
 */
#include "Intents.h"

#include "AwakeController.h"
#include "StopReason.h"

QString Intents::keepAwake(AwakeController& controller, double hours) {
    controller.start(hours);
    return controller.statusLine();
}

QString Intents::letSleep(AwakeController& controller) {
    controller.stop(userStopReason);
    return controller.statusLine();
}

QString Intents::status(AwakeController& controller) {
    controller.tick();
    return controller.statusLine();
}
