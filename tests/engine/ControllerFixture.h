#pragma once

#include "AwakeController.h"
#include "Fakes.h"
#include "SettingsStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A controller on fake ports with a settings file of its own, made when the test asks for it, so
// that a test can store a session first.
class ControllerFixture : public testing::Test, protected FakePorts {
protected:
    AwakeController& make() {
        controller = std::make_unique<AwakeController>(settings, ports());
        return *controller;
    }
    // The lines written to the log since the last call.
    QStringList takeLines() {
        QStringList lines = record.lines;
        record.lines.clear();
        return lines;
    }

    QTemporaryDir dir;
    SettingsStore settings{dir.path() + "/settings.json"};
    std::unique_ptr<AwakeController> controller;
};
