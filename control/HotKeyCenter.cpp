#include "HotKeyCenter.h"

#include "AwakeController.h"
#include "StopReason.h"
#include "WindowCommands.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

HotKeyRegistrar* registrar = nullptr;
std::function<void()> action;
bool handlerInstalled = false;
bool registered = false;
// A key was asked for since the last release. A registrar may still want a refused key (the
// portal may answer later, a keymap change may free it), so it is released all the same.
bool asked = false;

} // namespace

void HotKeyCenter::install(HotKeyRegistrar* newRegistrar, std::function<void()> onPressed) {
    registrar = newRegistrar;
    action = std::move(onPressed);
    handlerInstalled = false;
    registered = false;
    asked = false;
}

void HotKeyCenter::apply(GlobalShortcut shortcut) {
    if (!registrar)
        return;
    if (asked) {
        registrar->unregisterKey();
        registered = false;
        asked = false;
    }
    if (!handlerInstalled) {
        handlerInstalled = true;
        // The press is consumed at once; the toggle runs on a later turn of the event loop.
        registrar->setHandler([] {
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                if (action)
                    action();
            });
        });
    }
    if (const std::optional<KeyCombination> combination = keyCombination(shortcut)) {
        asked = true;
        registered = registrar->registerKey(*combination);
    }
}

bool HotKeyCenter::isRegistered() {
    return registered;
}

bool HotKeyCenter::canRegister() {
    return registrar && registrar->canRegister();
}

void HotKeyCenter::toggle(AwakeController& controller, WindowCommands& windows) {
    if (controller.isActive())
        controller.stop(userStopReason);
    else
        controller.start(controller.defaultHours());
    windows.showToggleConfirmation(controller);
}
