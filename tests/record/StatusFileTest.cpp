/*
 * Checks how status.json behaves on disk: a reader thread polls it while the main thread keeps
 * rewriting it, and a second test looks at content, leftovers and permissions after a rewrite. The
 * reader uses plain file reads, as another program would, and reports back through atomic
 * counters.
 */
#include "StatusFile.h"
#include "AwakeController.h"
#include "Fakes.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// What an outside tool may see when it reads status.json.
enum class Seen { Missing, Whole, Broken };

Seen readOnce(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Seen::Missing;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes));
    // An empty or cut-off file does not parse as an object and counts as Broken. The updatedAt key
    // rules out a document that parses but lacks the status content.
    return document.isObject() && document.object().contains(QStringLiteral("updatedAt")) ? Seen::Whole
                                                                                          : Seen::Broken;
}

class StatusFileTest : public testing::Test, protected FakePorts {
protected:
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + "/settings.json"};
    StatusFile status{dir.path() + "/status.json", clock};
};

// Another process polls the file while the program rewrites it many times a second; each read
// must give a whole document, never a partial or empty one.
TEST_F(StatusFileTest, AReaderPollingWhileItIsRewrittenOnlyEverSeesWholeFiles) {
    AwakeController controller(settings, ports());
    // The first write comes before the reader starts, so the file exists from the first poll and
    // Missing can then mean just a gap during replacement.
    status.write(controller);
    constexpr int polls = 10000;
    std::atomic<int> broken = 0;
    std::atomic<int> missing = 0;
    std::atomic<bool> done = false;

    // The reader has its own copy of the path and leaves alone the controller, which the main
    // thread is using.
    std::thread reader([&, path = status.filePath().toStdString()] {
        for (int i = 0; i < polls; ++i) {
            switch (readOnce(path)) {
            case Seen::Missing:
                ++missing;
                break;
            case Seen::Broken:
                ++broken;
                break;
            case Seen::Whole:
                break;
            }
        }
        // Ends the rewriting loop, so the number of writes depends on how long 10,000 polls take.
        done = true;
    });
    int writes = 0;
    // A battery that comes and goes changes the file's length from one write to the next.
    for (; !done; ++writes) {
        power.reading.batteryPercent = writes % 2 ? std::optional<int>(50) : std::nullopt;
        controller.tick();
        status.write(controller);
    }
    reader.join();

    EXPECT_EQ(broken, 0);
    EXPECT_EQ(missing, 0);
    EXPECT_GT(writes, 10) << "too few rewrites to race the reader";
}

TEST_F(StatusFileTest, EachRewriteReplacesTheFileAndLeavesNothingElseBehind) {
    AwakeController controller(settings, ports());
    status.write(controller);
    controller.start(1);
    status.write(controller);
    QFile file(status.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(file.readAll()).object().value("active").toBool()) << "the latest state";
    // The wildcard would also list a temporary file named status.json plus a suffix.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("status.json*")}, QDir::Files),
              QStringList{QStringLiteral("status.json")});
    EXPECT_TRUE(QFileInfo(status.filePath()).permissions() & QFileDevice::ReadOther)
        << "scripts and status bars of the user read it";
}

} // namespace
