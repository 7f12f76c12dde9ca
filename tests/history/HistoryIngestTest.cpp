#include "Fakes.h"
#include "History.h"
#include "HistoryTesting.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Sample = History::Sample;
using Session = History::Session;
using Save = History::Save;
using EndReason = Session::EndReason;
using Severity = Save::Severity;

namespace {

QDateTime utc(int hour, int minute) {
    return QDateTime(QDate(2025, 3, 14), QTime(hour, minute), Qt::UTC);
}

} // namespace

TEST(HistoryLog, StoppedSessionEndsAtTheStopAndWasLastSeenOnTheLineBefore) {
    FakeClock clock;
    const History history(fixture("stopped.log"), clock);

    EXPECT_EQ(history.sessions(),
              QList<Session>({{at("09:00:00"), at("09:05:10"), EndReason::Stopped,
                               QStringLiteral("until 11:00 AM"), msecs(at("09:04:00"))}}));
    ASSERT_EQ(history.samples().size(), 3);
    EXPECT_EQ(history.samples().first(), (Sample{msecs(at("09:00:00")), 31.4, 0, 85, true, true}));
    EXPECT_TRUE(history.saves().isEmpty());
}

TEST(HistoryLog, QuitAndRelaunchDuringASessionContinuesIt) {
    FakeClock clock;
    const History history(fixture("relaunch.log"), clock);

    EXPECT_EQ(history.sessions(), QList<Session>({{at("09:00:00"), std::nullopt, EndReason::Running,
                                                   QStringLiteral("indefinitely"), msecs(at("09:12:30"))}}));
    EXPECT_EQ(history.samples().size(), 4);
    EXPECT_EQ(history.samples()[1], (Sample{msecs(at("09:02:00")), 30.2, 0, 86, false, true}))
        << "on power is not charging";
}

TEST(HistoryLog, SecondStartWithoutStopInterruptsTheFirstSessionAndItsSave) {
    FakeClock clock;
    const History history(fixture("interrupted.log"), clock);

    EXPECT_EQ(history.sessions(), QList<Session>({{at("09:00:00"), at("09:04:00"), EndReason::Interrupted,
                                                   QStringLiteral("until 1:00 PM"), msecs(at("09:04:00"))},
                                                  {at("11:30:00"), std::nullopt, EndReason::Running,
                                                   QStringLiteral("until 3:30 PM"), msecs(at("11:30:00"))}}));
    EXPECT_EQ(history.saves(),
              QList<Save>({{at("09:03:30"), at("09:04:00"), Severity::Screen, 41.2, 2, false}}));
}

TEST(HistoryLog, SaveThroughScreenAndAllBackToNoneIsOneCoolDown) {
    FakeClock clock;
    const History history(fixture("save_stages.log"), clock);

    EXPECT_EQ(history.saves(),
              QList<Save>({{at("14:01:30"), at("14:11:30"), Severity::CooledDown, 43.4, 2, true}}));
    EXPECT_EQ(history.sessions().size(), 1);
}

TEST(HistoryLog, SaveOpenedTenMinutesAfterTheLastSampleWaitsForTheNextOne) {
    FakeClock clock;
    History history(fixture("late_save.log"), clock);
    EXPECT_EQ(history.saves(), QList<Save>({{at("16:10:00"), std::nullopt, Severity::Screen, std::nullopt,
                                             std::nullopt, std::nullopt}}));

    history.ingest(
        "2025-03-14 16:12:00 sample Awake (indefinitely) · screen released to cool down · battery 91% · "
        "40.5°C · thermal warm");
    EXPECT_EQ(history.saves(),
              QList<Save>({{at("16:10:00"), std::nullopt, Severity::Screen, 40.5, 1, std::nullopt}}))
        << "a sample that is not charging leaves charging unknown";
}

TEST(HistoryLog, ReadsAllThreeStampFormats) {
    FakeClock clock;
    const History history(fixture("stamp_formats.log"), clock);

    EXPECT_EQ(history.samples(),
              QList<Sample>({{msecs(utc(8, 30)), std::nullopt, 0, std::nullopt, false, false},
                             {msecs(utc(9, 32)), std::nullopt, 1, 50, false, false},
                             {msecs(utc(8, 34)), std::nullopt, 2, std::nullopt, false, false}}));
}

TEST(HistoryLog, EventMarkerIsFoundBeforeASampleMarkerInItsPayload) {
    FakeClock clock;
    const History history(fixture("event_marker.log"), clock);

    EXPECT_TRUE(history.samples().isEmpty());
    EXPECT_EQ(history.sessions(),
              QList<Session>({{at("09:00:00"), std::nullopt, EndReason::Running,
                               QStringLiteral("until the next sample arrives"), msecs(at("09:01:00"))}}));
}

TEST(HistoryLog, GarbageLinesAreSkippedAndEveryGoodLineKept) {
    FakeClock clock;
    const History history(fixture("garbage.log"), clock);

    EXPECT_EQ(history.samples(), QList<Sample>({{msecs(at("09:01:00")), 33.0, 0, 80, false, true},
                                                {msecs(at("09:02:00")), 33.5, 0, 81, false, true},
                                                {msecs(at("09:04:00")), 34.0, 0, 82, false, true}}));
    EXPECT_EQ(history.sessions(), QList<Session>({{at("09:00:00"), std::nullopt, EndReason::Running,
                                                   QStringLiteral("indefinitely"), msecs(at("09:04:00"))}}));
    EXPECT_TRUE(history.saves().isEmpty());
}

TEST(HistoryLog, FileThatCannotBeReadAsUtf8GivesEmptyLists) {
    QTemporaryDir dir;
    const QByteArray goodLines =
        QStringLiteral("2025-03-14 09:00:00 event started indefinitely\n"
                       "2025-03-14 09:00:00 sample Awake (indefinitely) · thermal normal\n")
            .toUtf8();
    const QByteArray sample = "2025-03-14 09:01:00 sample ";
    struct File {
        const char* name;
        QByteArray bytes;
        int samples; // 0: not UTF-8
    };
    const File files[] = {
        {"valid utf-8 (control)", goodLines, 1},
        {"a stray continuation byte", goodLines + sample + "\x80\n", 0},
        {"a truncated sequence at the end", goodLines + sample + "\xc2", 0},
        {"latin-1 degree sign",
         goodLines + sample +
             "30.0\xb0"
             "C\n",
         0},
        {"an overlong slash", goodLines + sample + "\xc0\xaf\n", 0},
        {"an overlong three-byte form", goodLines + sample + "\xe0\x9f\xbf\n", 0},
        {"a surrogate", goodLines + sample + "\xed\xa0\x80\n", 0},
        {"beyond U+10FFFF", goodLines + sample + "\xf4\x90\x80\x80\n", 0},
        {"a five-byte form", goodLines + sample + "\xf8\x88\x80\x80\x80\n", 0},
        {"a lead byte cut by a line feed", sample + "\xe2\x82\n" + goodLines, 0},
        {"the last character before U+D800 and a noncharacter",
         goodLines + sample + "\xed\x9f\xbf\xef\xbf\xbf\n", 2},
        {"a four-byte character", goodLines + sample + "\xf0\x9f\x94\xa5 \xf4\x8f\xbf\xbf\n", 2},
        {"a byte-order mark first", "\xef\xbb\xbf" + goodLines, 1},
    };
    FakeClock clock;
    for (const File& file : files) {
        const QString path = dir.filePath(QString::fromLatin1(file.name) + ".log");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.bytes);
        out.close();

        const History history(path, clock);
        EXPECT_EQ(history.samples().size(), file.samples) << file.name;
        EXPECT_EQ(history.sessions().size(), file.samples > 0 ? 1 : 0) << file.name;
    }
}

// A log is read through a buffer of 64 KiB, a piece of whole lines at a time. Lines cut by a read, a line
// longer than the buffer, and a fault far from the start read as in a log read whole: the lists are those of
// its lines fed one by one, or empty when it is not UTF-8.
TEST(HistoryLog, LogLongerThanTheReadingBufferReadsAsItsLinesDo) {
    QTemporaryDir dir;
    QByteArrayList lines;
    QDateTime time(QDate(2025, 3, 14), QTime(8, 0), Qt::LocalTime);
    const auto add = [&](const QString& kindAndPayload) {
        lines.append((Log::stamp(time) + u' ' + kindAndPayload).toUtf8());
        time = time.addSecs(61);
    };
    add(QStringLiteral("event started indefinitely"));
    for (int i = 0; i < 3000; ++i) {
        add(QStringLiteral("sample Awake (indefinitely) · battery %1% · %2.5°C · thermal normal")
                .arg(i % 100)
                .arg(30 + i % 13));
        if (i == 1000) // a line of 150,000 bytes
            add(QStringLiteral("sample ") + QString(150'000, u'x') +
                QStringLiteral(" · 99.9°C · thermal hot"));
    }
    add(QStringLiteral("event stopped"));
    const QByteArray log = lines.join('\n');
    ASSERT_GT(log.size(), 3 * 64 * 1024);

    FakeClock clock;
    History fed(fixture(QStringLiteral("no-such.log")), clock);
    for (const QByteArray& line : lines)
        fed.ingest(QString::fromUtf8(line));
    ASSERT_EQ(fed.samples().size(), 3001);

    struct File {
        const char* name;
        QByteArray bytes;
        bool utf8;
    };
    const File files[] = {
        {"without a line feed at the end", log, true},
        {"with one", log + '\n', true},
        {"with a byte-order mark", "\xEF\xBB\xBF" + log, true},
        {"with a stray byte near the end", log.left(log.size() - 100) + '\x80' + log.right(99), false},
        {"with a character cut by the last line feed", log + "\n\xE2\x82", false},
    };
    for (const File& file : files) {
        const QString path = dir.filePath(QStringLiteral("glowmere.log"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file.bytes);
        out.close();

        const History history(path, clock);
        if (file.utf8) {
            EXPECT_EQ(history.samples(), fed.samples()) << file.name;
            EXPECT_EQ(history.sessions(), fed.sessions()) << file.name;
        } else {
            EXPECT_TRUE(history.samples().isEmpty() && history.sessions().isEmpty()) << file.name;
        }
    }
}

TEST(HistoryLog, MissingOrUnreadableLogGivesEmptyLists) {
    QTemporaryDir dir;
    FakeClock clock;
    for (const QString& path : {dir.filePath("missing.log"), dir.path()}) {
        const History history(path, clock);
        EXPECT_TRUE(history.samples().isEmpty() && history.sessions().isEmpty() && history.saves().isEmpty())
            << path.toStdString();
    }
}

// Rules applied to line sequences, shown as "start-end reason" per session and "start-end severity" per save.
struct IngestCase {
    const char* name;
    QStringList lines;
    QStringList sessions;
    QStringList saves;
};

void PrintTo(const IngestCase& c, std::ostream* out) {
    *out << c.name;
}

namespace {

QString timeOfDay(const std::optional<QDateTime>& time) {
    return time ? time->toLocalTime().toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("open");
}

QString describe(const Session& session) {
    static const char* reasons[] = {"running", "stopped", "timeUp", "interrupted"};
    return timeOfDay(session.start) + u'-' + timeOfDay(session.end) + u' ' +
           QString::fromLatin1(reasons[static_cast<int>(session.endReason)]) +
           (session.stopReason ? QStringLiteral(" (%1)").arg(*session.stopReason) : QString());
}

QString describe(const Save& save) {
    return timeOfDay(save.start) + u'-' + timeOfDay(save.end) + u' ' +
           (save.severity == Severity::CooledDown ? QStringLiteral("cooledDown") : QStringLiteral("screen"));
}

template <typename T> QStringList describeAll(const QList<T>& items) {
    QStringList described;
    for (const T& item : items)
        described << describe(item);
    return described;
}

} // namespace

class HistoryRules : public testing::TestWithParam<IngestCase> {};

TEST_P(HistoryRules, Apply) {
    FakeClock clock;
    const auto history = historyOf(GetParam().lines, clock);
    EXPECT_EQ(describeAll(history->sessions()), GetParam().sessions);
    EXPECT_EQ(describeAll(history->saves()), GetParam().saves);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HistoryRules,
    testing::Values(
        IngestCase{"RepeatedStartWithTheSameLabelIsIgnored",
                   {"09:00:00 event started indefinitely", "09:05:00 event started indefinitely"},
                   {"09:00:00-open running"},
                   {}},
        IngestCase{"StartWithAnotherLabelInterrupts",
                   {"09:00:00 event started indefinitely", "09:01:00 sample Awake",
                    "09:05:00 event started until 5:00 PM"},
                   {"09:00:00-09:01:00 interrupted", "09:05:00-open running"},
                   {}},
        IngestCase{"ResumedWhileOpenContinues",
                   {"09:00:00 event started until 5:00 PM", "09:30:00 event resumed until 6:00 PM"},
                   {"09:00:00-open running"},
                   {}},
        IngestCase{"ResumedWithNoOpenSessionOpensOne",
                   {"09:00:00 event resumed indefinitely"},
                   {"09:00:00-open running"},
                   {}},
        IngestCase{"TimeLimitEndsAsTimeUp",
                   {"09:00:00 event started until 10:00 AM", "10:00:00 event time limit reached"},
                   {"09:00:00-10:00:00 timeUp"},
                   {}},
        IngestCase{"LowBatteryEndsAsStopped",
                   {"09:00:00 event started indefinitely", "09:20:00 event stopped (low battery)"},
                   {"09:00:00-09:20:00 stopped (low battery)"},
                   {}},
        IngestCase{"AWatchedSessionEndsWithItsReason",
                   {"09:00:00 event started indefinitely", "09:00:00 event watching make (process 4242)",
                    "09:20:00 event stopped (process ended)", "09:30:00 event started indefinitely",
                    "09:30:00 event watching app firefox (process 7)", "09:40:00 event stopped (app closed)",
                    "09:50:00 event started indefinitely", "09:55:00 event stopped"},
                   {"09:00:00-09:20:00 stopped (process ended)", "09:30:00-09:40:00 stopped (app closed)",
                    "09:50:00-09:55:00 stopped"},
                   {}},
        IngestCase{"StopWithoutSessionOnlyClosesTheOpenSave",
                   {"09:00:00 event heat guard: none -> screen", "09:03:00 event stopped"},
                   {},
                   {"09:00:00-09:03:00 screen"}},
        IngestCase{"StepBackFromAllKeepsCoolDown",
                   {"09:00:00 event started indefinitely", "09:01:00 event heat guard: none -> all",
                    "09:05:00 event heat guard: all -> screen", "09:09:00 event heat guard: screen -> none"},
                   {"09:00:00-open running"},
                   {"09:01:00-09:09:00 cooledDown"}},
        IngestCase{"UnknownStageCountsAsScreen",
                   {"09:01:00 event heat guard: none -> warm"},
                   {},
                   {"09:01:00-open screen"}},
        IngestCase{"MalformedHeatGuardLinesAreIgnored",
                   {"09:01:00 event heat guard: none", "09:02:00 event heat guard: none -> screen -> all",
                    "09:03:00 event heat guard:none -> screen"},
                   {},
                   {}},
        IngestCase{"NewSaveAfterTheFirstClosed",
                   {"09:00:00 event heat guard: none -> screen", "09:04:00 event heat guard: screen -> none",
                    "09:10:00 event heat guard: none -> screen"},
                   {},
                   {"09:00:00-09:04:00 screen", "09:10:00-open screen"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryRules, UntilLabelIsTheWordsAfterTheFirst) {
    FakeClock clock;
    const auto history = historyOf(
        {"09:00:00 event started  until   5:30 PM", "10:00:00 event stopped", "10:01:00 event started"},
        clock);
    ASSERT_EQ(history->sessions().size(), 2);
    EXPECT_EQ(history->sessions()[0].untilLabel, QStringLiteral("until 5:30 PM"));
    EXPECT_EQ(history->sessions()[1].untilLabel, QString());
}

// A new save takes the last sample's readings only when that sample is under 600 s old.
class SaveReadings : public testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(SaveReadings, ComeFromARecentSample) {
    const auto [saveTime, expectReadings] = GetParam();
    FakeClock clock;
    const auto history = historyOf({"09:00:00 sample Awake · battery 70% charging · 44.0°C · thermal hot",
                                    QString::fromLatin1(saveTime) + " event heat guard: none -> all"},
                                   clock);
    ASSERT_EQ(history->saves().size(), 1);
    const Save& save = history->saves().first();
    if (expectReadings) {
        EXPECT_EQ(save.tempC, 44.0);
        EXPECT_EQ(save.thermal, 2);
        EXPECT_EQ(save.charging, true);
    } else {
        EXPECT_FALSE(save.tempC || save.thermal || save.charging);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, SaveReadings,
                         testing::Values(std::pair("09:09:59", true), std::pair("09:10:00", false)));

TEST(HistoryRules, OpenSaveKeepsTheHighestReadings) {
    FakeClock clock;
    const auto history = historyOf(
        {"09:00:00 sample Awake · 41.0°C · thermal warm", "09:00:30 event heat guard: none -> screen",
         "09:02:00 sample Awake · battery 60% charging · 43.0°C · thermal hot",
         "09:04:00 sample Awake · 39.0°C", "09:06:00 sample Awake · battery 61% on power"},
        clock);
    EXPECT_EQ(history->saves(),
              QList<Save>({{at("09:00:30"), std::nullopt, Severity::Screen, 43.0, 2, true}}));
}

TEST(HistoryRules, SamplePayloadsWithoutParts) {
    FakeClock clock;
    const auto history = historyOf(
        {"09:00:00 sample Off · thermal normal", "09:05:00 sample Off · thermal unknown", "09:10:00 sample "},
        clock);
    EXPECT_EQ(history->samples(),
              QList<Sample>({{msecs(at("09:00:00")), std::nullopt, 0, std::nullopt, false, false},
                             {msecs(at("09:05:00")), std::nullopt, 0, std::nullopt, false, false},
                             {msecs(at("09:10:00")), std::nullopt, 0, std::nullopt, false, false}}));
}

TEST(HistoryRules, ChangedIsSignalledOnlyWhenAListChanged) {
    FakeClock clock;
    History history(fixture("no-such.log"), clock);
    QSignalSpy changed(&history, &History::changed);
    const std::pair<QString, bool> lines[] = {
        {"2025-03-14 09:00:00 event level: off", false},
        {"garbage", false},
        {"2025-03-14 09:00:00 sample Off · thermal normal", true},
        {"2025-03-14 09:01:00 event started indefinitely", true},
        {"2025-03-14 09:01:00 event level: screenAndSystem", false},
        {"2025-03-14 09:02:00 event level: systemOnly", true},
        {"2025-03-14 09:03:00 event started indefinitely", true},
    };
    for (const auto& [line, expectSignal] : lines) {
        changed.clear();
        history.ingest(line);
        EXPECT_EQ(changed.count(), expectSignal ? 1 : 0) << line.toStdString();
    }
}
