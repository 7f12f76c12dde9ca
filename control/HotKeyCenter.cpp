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

} // namespace

void HotKeyCenter::install(HotKeyRegistrar* newRegistrar, std::function<void()> onPressed) {
    registrar = newRegistrar;
    action = std::move(onPressed);
    handlerInstalled = false;
    registered = false;
}

void HotKeyCenter::apply(GlobalShortcut shortcut) {
    if (!registrar)
        return;
    if (registered) {
        registrar->unregisterKey();
        registered = false;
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
    if (const std::optional<KeyCombination> combination = keyCombination(shortcut))
        registered = registrar->registerKey(*combination);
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
