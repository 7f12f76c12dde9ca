#pragma once

#include "Ports.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// How gtest shows a reported window in a failure.
inline void PrintTo(const FullScreenWatch::Window& window, std::ostream* out) {
    *out << window.id << " " << window.className.toStdString() << " \"" << window.title.toStdString() << '"';
}

// What a watch reported, in order.
struct WatchReports {
    using Window = FullScreenWatch::Window;

    FullScreenWatch::OnChange recorder() {
        return [this](const std::optional<Window>& window) { windows.push_back(window); };
    }

    // Waits for the report that `action` brings, and for no other to follow it at once.
    std::optional<Window> after(const std::function<void()>& action) {
        const size_t seen = windows.size();
        action();
        EXPECT_TRUE(QTest::qWaitFor([&] { return windows.size() > seen; }, 5000));
        QTest::qWait(100);
        EXPECT_EQ(windows.size(), seen + 1);
        return windows.size() > seen ? windows.back() : std::optional<Window>();
    }

    std::vector<std::optional<Window>> windows;
};
