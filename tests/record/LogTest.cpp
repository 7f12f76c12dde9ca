/*
 * Exercises the log on disk, its rotation, and the lines and status.json that a controller
 * produces through a recorder. The log tests drive Log directly, while the recorder tests build a
 * controller on fake ports, advance the clock, fire the ticker and read the files back. Time moves
 * just when a test moves it, so stamps and cadences can be compared exactly.
 */
#include "ActivityRecorder.h"
#include "AwakeController.h"
#include "Fakes.h"
#include "Log.h"
#include "SettingsStore.h"
#include "StatusFile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The payloads of a log's lines, without their stamps.
QStringList payloads(const QByteArray& content) {
    QStringList result;
    for (const QByteArray& line : content.split('\n')) {
        // A stamp such as "2025-03-14 09:30:00" is 19 characters, and the space after it makes the
        // 20 skipped. Splitting also yields an empty piece after the last line feed, which is
        // dropped.
        if (!line.isEmpty())
            result << QString::fromUtf8(line.mid(20));
    }
    return result;
}

// A whole log of `count` numbered lines of exactly `lineLength` bytes each, line feed included.
QByteArray numberedLines(int count, int lineLength) {
    QByteArray content;
    content.reserve(qsizetype(count) * lineLength);
    for (int i = 0; i < count; ++i) {
        QByteArray line = "2025-03-14 09:30:00 event line " + QByteArray::number(i).rightJustified(7, '0') + ' ';
        // The text before the padding is 31 + 7 + 1 = 39 bytes, so a 100-byte line gets 60 x's and
        // its line feed. lineLength must be at least 40 for the length to be exact.
        line += QByteArray(lineLength - line.size() - 1, 'x') + '\n';
        content += line;
    }
    return content;
}

} // namespace

class LogTest : public testing::Test {
protected:
    QString path() const { return dir.path() + "/glowmere.log"; }

    QTemporaryDir dir;
    FakeClock clock;
    // Declared after dir and clock because its initialiser uses both, and members are constructed
    // in declaration order.
    Log log{path(), clock};
};

TEST_F(LogTest, FirstAppendCreatesTheFileWithExactlyThatLine) {
    QSignalSpy spy(&log, &Log::lineAppended);
    log.event("started until 11:30 AM");
    EXPECT_EQ(readAll(path()), "2025-03-14 09:30:00 event started until 11:30 AM\n");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "2025-03-14 09:30:00 event started until 11:30 AM");
}

TEST_F(LogTest, LinesAreAppendedAndHandedOnInOrder) {
    QSignalSpy spy(&log, &Log::lineAppended);
    log.event("stopped");
    clock.advance(61);
    log.event("level: off");
    EXPECT_EQ(readAll(path()), "2025-03-14 09:30:00 event stopped\n2025-03-14 09:31:01 event level: off\n");
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(LogTest, AFileOfExactlyTheThresholdIsNotRotatedUntilTheNextAppend) {
    // 30,000 lines of 100 bytes: exactly 3,000,000 bytes.
    const QByteArray original = numberedLines(30'000, 100);
    ASSERT_EQ(original.size(), Log::rotationThreshold);
    writeAll(path(), original);

    log.event("first");
    const QByteArray afterFirst = readAll(path());
    // The new line is 20 + 11 + 1 = 32 bytes. Before this append the size equalled the threshold,
    // which does not count as over it, so the file grows to 3,000,032.
    EXPECT_EQ(afterFirst.size(), original.size() + 32);
    EXPECT_TRUE(afterFirst.startsWith(original));

    log.event("second");
    const QByteArray rotated = readAll(path());
    const QByteArray newLine = "2025-03-14 09:30:00 event second\n";
    EXPECT_LE(rotated.size(), Log::keptAfterRotation + newLine.size());
    EXPECT_TRUE(rotated.endsWith(newLine));
    EXPECT_TRUE(rotated.startsWith("2025-03-14 09:30:00 event line ")) << "the kept part starts with a whole line";

    // The newest whole lines are kept, in order, and nothing else.
    const QByteArray kept = rotated.left(rotated.size() - newLine.size());
    EXPECT_TRUE(afterFirst.endsWith(kept));
    EXPECT_TRUE(kept.endsWith("2025-03-14 09:30:00 event first\n"));
    // The kept part is the 32-byte line plus whole 100-byte lines. With 1,500,000 bytes to keep,
    // 14,999 of them fit, which makes 1,499,932 bytes; one more would exceed the limit.
    EXPECT_EQ((kept.size() - 32) % 100, 0) << "only whole lines are kept";
    EXPECT_GT(kept.size(), Log::keptAfterRotation - 100) << "as many lines as fit are kept";
}

TEST_F(LogTest, RotationWithoutALineFeedKeepsTheWholeTail) {
    // One byte over the threshold, with no line feed to cut at. The tail is kept as it is, and the
    // new line follows directly on the last x.
    writeAll(path(), QByteArray(3'000'001, 'x'));
    log.event("next");
    const QByteArray rotated = readAll(path());
    EXPECT_EQ(rotated, QByteArray(1'500'000, 'x') + "2025-03-14 09:30:00 event next\n");
}

TEST_F(LogTest, UnwritableLogStillHandsEveryLineOn) {
    // Directories cannot be created under /proc, even by root, so this log cannot be opened
    // whoever runs the test.
    Log broken("/proc/glowmere-no-such-dir/glowmere.log", clock);
    QSignalSpy spy(&broken, &Log::lineAppended);
    broken.event("stopped");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "2025-03-14 09:30:00 event stopped");
}

// A controller that writes through the real log and status file.
class RecordedControllerTest : public testing::Test, protected FakePorts {
protected:
    // Building the controller already runs a first tick, which writes one sample, so the logs
    // checked below start with that line.
    AwakeController& make() {
        controller = std::make_unique<AwakeController>(settings, ports(recorder));
        return *controller;
    }
    QStringList lines() const { return payloads(readAll(log.filePath())); }

    QTemporaryDir dir;
    SettingsStore settings{dir.path() + "/settings.json"};
    Log log{dir.path() + "/glowmere.log", clock};
    StatusFile status{dir.path() + "/status.json", clock};
    ActivityRecorder recorder{log, status};
    // Declared last so that it is destroyed first, while the recorder and settings it was given
    // still exist.
    std::unique_ptr<AwakeController> controller;
};

TEST_F(RecordedControllerTest, EachActionWritesItsLinesInOrder) {
    AwakeController& c = make();
    c.start(2);
    clock.advance(30);
    ticker.fire(); // not yet due for a session sample
    // Warm enough for the guard to release the screen. That change is logged before the sample of
    // the same tick, so the sample already shows the new state.
    power.reading.batteryTempC = 40.2;
    clock.advance(90);
    ticker.fire();
    c.stop("stopped");

    EXPECT_EQ(lines(), QStringList({
                           "sample Off · thermal normal",
                           "event started until 11:30 AM",
                           "event level: screenAndSystem",
                           "event heat guard: none -> screen",
                           "event level: systemOnly",
                           "sample Awake (1h 58m left) · screen released to cool down · 40.2°C · thermal normal",
                           "event stopped",
                           "event level: off",
                       }));
}

TEST_F(RecordedControllerTest, SamplesFollowTheSessionAndIdleCadence) {
    AwakeController& c = make();
    EXPECT_EQ(lines().size(), 1) << "the first tick of a run always samples";
    c.start(0);
    // In a session the next sample falls due after 115 seconds: nothing at 114, one at 115. When
    // idle, further down, the same check puts it at 295 seconds after the last sample.
    clock.advance(114);
    ticker.fire();
    EXPECT_EQ(lines().filter("sample").size(), 1);
    clock.advance(1);
    ticker.fire();
    EXPECT_EQ(lines().filter("sample").size(), 2);

    c.stop("stopped");
    clock.advance(294);
    ticker.fire();
    EXPECT_EQ(lines().filter("sample").size(), 2);
    clock.advance(1);
    ticker.fire();
    EXPECT_EQ(lines().filter("sample").size(), 3);
}

TEST_F(RecordedControllerTest, ATickThatEndsTheSessionWritesNoSample) {
    AwakeController& c = make();
    c.start(1);
    // An hour is well past the sample cadence, yet this tick logs events alone. mid(3) skips the
    // opening sample and the two lines of the start.
    clock.advance(3600);
    ticker.fire();
    EXPECT_EQ(lines().mid(3), QStringList({"event time limit reached", "event level: off"}));
}

TEST_F(RecordedControllerTest, StatusFileOfARunningSession) {
    power.reading = {85, true, true, std::nullopt, 31.5, ThermalState::Nominal};
    AwakeController& c = make();
    c.start(2);
    // Two hours less 60 seconds is 7140 seconds, hence 119 minutes. The file uses UTC, so the
    // 09:30 of the log lines is 08:30 here.
    clock.advance(60);
    c.tick();
    EXPECT_EQ(QString::fromUtf8(readAll(status.filePath())), QStringLiteral(R"({
    "active": true,
    "batteryPercent": 85,
    "batteryTempC": 31.5,
    "charging": true,
    "endsAt": "2025-03-14T10:30:00Z",
    "heatBackoff": "none",
    "heatGuard": true,
    "keepScreenOn": true,
    "level": "screenAndSystem",
    "minutesLeft": 119,
    "onACPower": true,
    "summary": "Awake (1h 59m left) · battery 85% charging · 31.5°C · thermal normal",
    "thermal": "Normal",
    "updatedAt": "2025-03-14T08:31:00Z"
}
)"));
}

TEST_F(RecordedControllerTest, StatusFileOfAnIdleDesktop) {
    make();
    EXPECT_EQ(readAll(status.filePath()), QByteArray(R"({
    "active": false,
    "charging": false,
    "heatBackoff": "none",
    "heatGuard": true,
    "keepScreenOn": true,
    "level": "off",
    "onACPower": true,
    "summary": "Off · thermal normal",
    "thermal": "Normal",
    "updatedAt": "2025-03-14T08:30:00Z"
}
)"));
}

struct MinutesCase {
    int secondsLeft;
    int minutesLeft;
};

class MinutesLeftTest : public RecordedControllerTest, public testing::WithParamInterface<MinutesCase> {};

TEST_P(MinutesLeftTest, TruncatesTowardZero) {
    AwakeController& c = make();
    c.start(1);
    // With 59 seconds left the clock moves 3541 seconds, and 59 / 60 truncates to 0. encode is
    // called directly, without a tick.
    clock.advance(3600 - GetParam().secondsLeft);
    const QByteArray json = status.encode(c);
    // The trailing comma makes the number match whole; without it an expected 1 would also accept
    // 10.
    EXPECT_TRUE(json.contains(QByteArray("\"minutesLeft\": ") + QByteArray::number(GetParam().minutesLeft) + ",")) << json.constData();
}

INSTANTIATE_TEST_SUITE_P(Cases, MinutesLeftTest, testing::Values(MinutesCase{59, 0}, MinutesCase{61, 1}, MinutesCase{3600, 60}));

TEST_F(RecordedControllerTest, StatusFileWhileCoolingAndForSessionsWithoutEnd) {
    AwakeController& c = make();
    c.start(0);
    power.reading.thermal = ThermalState::Critical;
    c.tick();
    const QByteArray json = readAll(status.filePath());
    EXPECT_TRUE(json.contains("\"level\": \"cooling\""));
    EXPECT_TRUE(json.contains("\"heatBackoff\": \"all\""));
    EXPECT_TRUE(json.contains("\"thermal\": \"Critical\""));
    EXPECT_FALSE(json.contains("endsAt"));
    EXPECT_FALSE(json.contains("minutesLeft"));
    EXPECT_FALSE(json.contains("null"));
}
