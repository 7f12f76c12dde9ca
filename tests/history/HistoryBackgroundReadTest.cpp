#include "Fakes.h"
#include "History.h"
#include "HistoryTesting.h"
#include "Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int loadTimeoutMs = 30'000;

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void expectSameLists(const History& history, const History& expected) {
    EXPECT_EQ(history.samples(), expected.samples());
    EXPECT_EQ(history.sessions(), expected.sessions());
    EXPECT_EQ(history.saves(), expected.saves());
}

} // namespace

class BackgroundRead : public testing::TestWithParam<const char*> {};

TEST_P(BackgroundRead, GivesTheListsOfAReadAtOnce) {
    FakeClock clock;
    const History atOnce(fixture(GetParam()), clock);
    History history(fixture(GetParam()), clock, History::Read::InBackground);
    QSignalSpy changed(&history, &History::changed);
    QSignalSpy loaded(&history, &History::loaded);

    ASSERT_TRUE(loaded.wait(loadTimeoutMs));
    EXPECT_TRUE(history.isLoaded());
    expectSameLists(history, atOnce);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(loaded.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BackgroundRead,
                         testing::Values("stopped.log", "relaunch.log", "interrupted.log", "save_stages.log",
                                         "late_save.log", "stamp_formats.log", "event_marker.log",
                                         "garbage.log"));

// A log just past 3,000,000 bytes is cut at the next append, which may come while the history is still
// reading: the history reads the file as it was when the history was made, then the new line.
TEST(HistoryBackgroundRead, LogRotatingWhileReadingLosesAndDoublesNothing) {
    QTemporaryDir dir;
    QDateTime time(QDate(2025, 3, 1), QTime(8, 0), Qt::LocalTime);
    QByteArray full = (Log::stamp(time) + QStringLiteral(" event started indefinitely\n")).toUtf8();
    int samples = 0;
    for (; full.size() <= Log::rotationThreshold; ++samples) {
        time = time.addSecs(120);
        full += (Log::stamp(time) + QStringLiteral(" sample Awake (indefinitely) · battery %1% · 31.%2°C · "
                                                   "thermal normal\n")
                                        .arg(samples % 100)
                                        .arg(samples % 10))
                    .toUtf8();
    }
    const QString path = dir.filePath(QStringLiteral("glowmere.log"));
    write(path, full);
    FakeClock clock(time.addSecs(60));

    History history(path, clock, History::Read::InBackground);
    Log log(path, clock);
    QObject::connect(&log, &Log::lineAppended, &history, &History::ingest);
    QSignalSpy appended(&log, &Log::lineAppended);
    log.event(QStringLiteral("stopped"));
    ASSERT_LE(QFileInfo(path).size(), Log::keptAfterRotation + 100) << "the log was cut";

    QSignalSpy loaded(&history, &History::loaded);
    ASSERT_TRUE(loaded.wait(loadTimeoutMs));
    const QString asItWas = dir.filePath(QStringLiteral("as-it-was.log"));
    write(asItWas, full);
    History expected(asItWas, clock);
    expected.ingest(appended.first().first().toString());
    expectSameLists(history, expected);
    EXPECT_EQ(history.samples().size(), samples);
    ASSERT_EQ(history.sessions().size(), 1);
    EXPECT_EQ(history.sessions().first().end, clock.now());
}

TEST(HistoryBackgroundRead, MissingOrEmptyLogIsReadAtOnce) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.log"));
    write(empty, {});
    FakeClock clock;
    for (const QString& path : {dir.filePath(QStringLiteral("missing.log")), empty}) {
        History history(path, clock, History::Read::InBackground);
        EXPECT_TRUE(history.isLoaded()) << path.toStdString();
        QSignalSpy changed(&history, &History::changed);
        history.ingest(QStringLiteral("2025-03-14 09:00:00 event started indefinitely"));
        EXPECT_EQ(history.sessions().size(), 1) << path.toStdString();
        EXPECT_EQ(changed.count(), 1) << path.toStdString();
    }
}

TEST(HistoryBackgroundRead, HistoryGoneBeforeItsReadEndedIsNeverCalledBack) {
    FakeClock clock;
    {
        History history(fixture("relaunch.log"), clock, History::Read::InBackground);
        history.ingest(QStringLiteral("2025-03-14 09:14:00 event stopped"));
        EXPECT_FALSE(history.isLoaded());
    }
    // The worker's hand-over, had it been queued, would reach the destroyed history here.
    QCoreApplication::processEvents();
}
