#pragma once

#include "AwakeController.h"
#include "Fakes.h"
#include "SettingsStore.h"
#include "TempXdg.h"

// A real controller on fake ports (clock at 9:30 AM) with its settings in a temporary folder.
struct ShellFixture : FakePorts {
    // Puts the heat guard at `thermal` through a tick.
    void heat(ThermalState thermal) {
        power.reading.thermal = thermal;
        controller.tick();
    }

    TempXdg xdg;
    SettingsStore settings{xdg.configHome() + QStringLiteral("/Glowmere/settings.json")};
    AwakeController controller{settings, ports()};
};
