#pragma once

#include <QProcess>
#include <QProcessEnvironment>

#include <memory>
#include <vector>

// The test window program's windows (GLOWMERE_TEST_WINDOW), each a process of its own, ended with
// the test.
class TestWindows {
public:
    ~TestWindows() {
        for (const auto& window : m_windows) {
            window->kill();
            window->waitForFinished();
        }
    }

    // Starts a window of `appId` titled `title`, Qt given `environment`; its standard input takes
    // the program's commands.
    QProcess& open(const QProcessEnvironment& environment, const QString& appId, const QString& title) {
        auto& window = *m_windows.emplace_back(std::make_unique<QProcess>());
        window.setProcessEnvironment(environment);
        window.start(qEnvironmentVariable("GLOWMERE_TEST_WINDOW"), {appId, title});
        return window;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_windows;
};
