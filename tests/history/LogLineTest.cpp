/*
 * Checks the log line readers against slower, plainer references: regular expressions for
 * payloads, a plain search for cutting lines, from_chars for numbers and Qt for UTF-8 and times.
 * Hand-picked cases pin the edges with literal results, and generated input then looks for
 * disagreement between reader and reference. The random generators have fixed seeds, so a failing
 * input turns up again on the next run. Where a reader has a faster path or keeps state, as
 * readings and StampReader do, it is also compared with the one-by-one readers or with a fresh
 * reader.
 */
#include "LogLine.h"
#include "HistoryTesting.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

// The patterns the hand-written readers stand in for.
std::optional<double> temperatureByPattern(const QString& payload) {
    // Compiled once and kept, as thousands of payloads go through it. [0-9] takes ASCII digits
    // only, so digits of other scripts don't count as a temperature.
    static const QRegularExpression pattern(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)°C"));
    const QRegularExpressionMatch match = pattern.match(payload);
    bool ok = false;
    const double value = match.hasMatch() ? match.captured(1).toDouble(&ok) : 0;
    // Without a match ok stays false, so a missing temperature is empty rather than 0.
    return ok ? std::optional(value) : std::nullopt;
}

// Only the first match counts. If its number overflows an int, toInt fails and the result is
// empty, even when a readable battery value follows.
std::optional<int> batteryByPattern(const QString& payload) {
    static const QRegularExpression pattern(QStringLiteral("battery ([0-9]+)%"));
    const QRegularExpressionMatch match = pattern.match(payload);
    bool ok = false;
    const int value = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
    return ok ? std::optional(value) : std::nullopt;
}

QString thermalByPattern(const QString& payload) {
    static const QRegularExpression pattern(QStringLiteral("thermal ([a-z]+)"));
    // Without a match this is a null QString, which compares equal to the empty text the reader's
    // side gives.
    return pattern.match(payload).captured(1);
}

// The reader returns a view into the payload; copying it into a QString lets the result outlive
// the payload.
QString thermalWord(const std::string& payload) {
    const std::string_view word = LogLine::thermalWord(payload);
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

// What the four readers give one by one.
LogLine::Readings readersOneByOne(std::string_view payload) {
    // The order must follow the fields of Readings. The thermal word is a view, so the payload has
    // to outlive the result.
    return {LogLine::temperature(payload), LogLine::batteryPercent(payload), LogLine::thermalWord(payload),
            LogLine::saysCharging(payload)};
}

// saysCharging has no pattern of its own; it takes part only in the last check, where the combined
// reading must equal the separate ones.
void expectSameAsPatterns(const QString& payload) {
    const std::string utf8 = payload.toStdString();
    EXPECT_EQ(LogLine::temperature(utf8), temperatureByPattern(payload)) << utf8;
    EXPECT_EQ(LogLine::batteryPercent(utf8), batteryByPattern(payload)) << utf8;
    EXPECT_EQ(thermalWord(utf8), thermalByPattern(payload)) << utf8;
    EXPECT_TRUE(LogLine::readings(utf8) == readersOneByOne(utf8)) << utf8;
}

// Every combination of one of each list, in order.
std::vector<std::string> combinations(const std::vector<std::vector<std::string>>& parts) {
    // Starts from one empty text, as there would be nothing to extend otherwise. Lists {a, b} and
    // {x, y} give ax, ay, bx, by, and the count is the product of the list sizes.
    std::vector<std::string> texts{""};
    for (const std::vector<std::string>& choices : parts) {
        std::vector<std::string> longer;
        for (const std::string& text : texts) {
            for (const std::string& choice : choices)
                longer.push_back(text + choice);
        }
        // Replaced only after the whole round, because the loop above is still reading texts.
        texts = std::move(longer);
    }
    return texts;
}

} // namespace

// An empty optional means that the reader finds no value; for the thermal word that is the empty
// string.
struct PayloadCase {
    const char* payload;
    std::optional<double> tempC;
    std::optional<int> battery;
    const char* thermal;
};

void PrintTo(const PayloadCase& c, std::ostream* out) {
    *out << c.payload;
}

class PayloadReaders : public testing::TestWithParam<PayloadCase> {};

TEST_P(PayloadReaders, AcceptWhatThePatternsAccept) {
    const PayloadCase& c = GetParam();
    // The literal results come first, so a mistake shared by the reader and its pattern would
    // still show.
    EXPECT_EQ(LogLine::temperature(c.payload), c.tempC);
    EXPECT_EQ(LogLine::batteryPercent(c.payload), c.battery);
    EXPECT_EQ(thermalWord(c.payload), QString::fromUtf8(c.thermal));
    expectSameAsPatterns(QString::fromUtf8(c.payload));
}

// The leftmost match wins, and a failed start moves on by one character: in 1.5.3°C, 1.5 is not
// followed by the unit, so the match begins at the 5 and gives 5.3. Likewise 1e3°C gives 3 and
// .5°C gives 5. Words need no boundary in front, so batterybattery 7% gives 7, while a word with
// no lower-case ASCII letter after the space is passed over for a later one. 2147483647 is the
// largest value a 32-bit int holds.
INSTANTIATE_TEST_SUITE_P(
    Tricky, PayloadReaders,
    testing::Values(PayloadCase{"Awake (3h 20m left) · battery 85% charging · 31.4°C · thermal normal", 31.4,
                                85, "normal"},
                    PayloadCase{"", std::nullopt, std::nullopt, ""},
                    PayloadCase{"12.°C then 7°C", 7, std::nullopt, ""},
                    PayloadCase{"1.5.3°C", 5.3, std::nullopt, ""}, PayloadCase{".5°C", 5, std::nullopt, ""},
                    PayloadCase{"36.6°F 37°C 38°C", 37, std::nullopt, ""},
                    PayloadCase{"42°c 0041.50°C", 41.5, std::nullopt, ""},
                    PayloadCase{"12 °C 1e3°C", 3, std::nullopt, ""},
                    PayloadCase{"٤٢°C ４２°C", std::nullopt, std::nullopt, ""},
                    PayloadCase{"99999999999999999999.5°C", 99999999999999999999.5, std::nullopt, ""},
                    PayloadCase{"battery 85 % battery 86%", std::nullopt, 86, ""},
                    PayloadCase{"battery -5% batterybattery 7%", std::nullopt, 7, ""},
                    PayloadCase{"Battery 50% battery 007%", std::nullopt, 7, ""},
                    PayloadCase{"battery 99999999999% battery 5%", std::nullopt, std::nullopt, ""},
                    PayloadCase{"battery 2147483647%", std::nullopt, 2147483647, ""},
                    PayloadCase{"battery %", std::nullopt, std::nullopt, ""},
                    PayloadCase{"thermal Normal thermal warm", std::nullopt, std::nullopt, "warm"},
                    PayloadCase{"thermal  hot thermalcritical", std::nullopt, std::nullopt, ""},
                    PayloadCase{"thermal thermal hot", std::nullopt, std::nullopt, "thermal"},
                    PayloadCase{"thermal critical2", std::nullopt, std::nullopt, "critical"},
                    PayloadCase{"thermal été thermal hot", std::nullopt, std::nullopt, "hot"}));

// Many small payloads built from the pieces the patterns care about.
TEST(PayloadReaders, AgreeWithThePatternsOnGeneratedPayloads) {
    // The degree sign and the C also come as separate pieces, so units can be joined, split or
    // left half done. Two runs of 9999999999 or even one exceed an int and exercise the battery
    // overflow.
    const QStringList pieces = {"1",   "42",   "0", ".",        "°",       "C",         "°C",
                                "c",   " ",    "%", "battery ", "battery", "thermal ",  "thermal",
                                "hot", "Warm", "x", "-",        "·",       "9999999999"};
    std::mt19937 random(20250314);
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    // Length 0 is included and gives the empty payload.
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 20000; ++i) {
        QString payload;
        for (int n = length(random); n > 0; --n)
            payload += pieces[piece(random)];
        expectSameAsPatterns(payload);
        // The helper uses EXPECT, which does not end the test, so stop here instead of reporting
        // thousands of similar failures.
        if (testing::Test::HasFailure())
            return;
    }
}

// Payloads of the shape the program writes, read in one pass, and near misses of it, which the readers
// search one by one: both ways give the same readings.
TEST(PayloadReaders, ReadTheProgramsShapeAsTheyReadAnyOther) {
    // One choice from each list gives 8 · 5 · 8 · 8 · 7 · 6 = 107520 payloads. The empty choices
    // leave parts out, and the last list adds a repeated or foreign part after a shape that was
    // complete.
    const std::vector<std::vector<std::string>> parts = {
        {"Off", "Awake (indefinitely)", "Awake (1h 14m left)", "Awake (45m left)", "Awake (thermal hot)",
         "Awake (1h", "Off ", "Awake ()"},
        {"", " · released everything to cool down", " · screen released to cool down", " · screen may sleep",
         " · screen may sleep now"},
        {"", " · battery 85%", " · battery 85% charging", " · battery 7% on power", " · battery 99999999999%",
         " · battery %", " · battery 5 %", " · battery 5% chargingx"},
        {"", " · 36.5°C", " · 40°C", " · 1.°C", " · 1.2.3°C", " · 12345678901234567.25°C", " · 36.5°F",
         " · .5°C"},
        {"", " · thermal normal", " · thermal critical", " · thermal Hot", " · thermal hot2", " · thermal ",
         " · thermal été"},
        {"", " · battery 9%", " · 20°C", " · thermal hot", " charging", " event x"},
    };
    int programShaped = 0;
    for (const std::string& payload : combinations(parts)) {
        const LogLine::Readings read = LogLine::readings(payload);
        ASSERT_TRUE(read == readersOneByOne(payload)) << payload;
        // Adds 1 when all three values were read. 36.5 has an exact binary form, so comparing with
        // == is reliable.
        programShaped += read.thermalWord == "normal" && read.batteryPercent == 85 && read.tempC == 36.5;
    }
    // Agreement alone would also hold if both ways found nothing, so at least one full payload
    // must have given its values.
    EXPECT_GT(programShaped, 0);
}

// Lines cut where a plain search cuts them, wherever their stamp can be read: at the first " event ", else
// at the first " sample ". Other lines may be cut elsewhere, as long as their stamp still cannot be read.
TEST(Lines, SplitAtTheFirstMarkerWhereTheStampReads) {
    // The event marker is searched through the whole line before the sample marker is tried, so it
    // wins even when it stands further right.
    const auto searched = [](std::string_view line) -> std::optional<LogLine::Parts> {
        for (const auto& [marker, isEvent] :
             {std::pair(std::string_view(" event "), true), {" sample ", false}}) {
            if (const size_t at = line.find(marker); at != std::string_view::npos)
                return LogLine::Parts{line.substr(0, at), isEvent, line.substr(at + marker.size())};
        }
        return std::nullopt;
    };
    // A new reader for each stamp, so no date kept from an earlier line can affect the answer.
    const auto reads = [](std::string_view stamp) { return LogLine::StampReader().read(stamp).has_value(); };
    // Some stamps contain a marker themselves, and some joins create one: " sample " followed by
    // "event x" contains " event ", so the plain search cuts there and leaves a stamp ending in
    // "sample", which cannot be read.
    const std::vector<std::vector<std::string>> parts = {
        {"2024-03-15 10:05:00", "2024-03-15T10:05:00", "15/03/2024, 10:05:00", "2024-03-15 10:05:0",
         "2024-03-15 10:05:001", " event 03-15 10:05:0", "2024-03-15 10 event ", "2024-03 sample 05:00"},
        {" event ", " sample ", " sample", " event", ""},
        {"started", "Off · thermal normal", "event x", " event y", "a sample b", ""},
        {"", " event z", " sample w"},
    };
    for (const std::string& line : combinations(parts)) {
        const std::optional<LogLine::Parts> expected = searched(line);
        const std::optional<LogLine::Parts> cut = LogLine::split(line);
        if (expected && reads(expected->stamp)) {
            // ASSERT, because the lines below dereference cut.
            ASSERT_TRUE(cut) << line;
            EXPECT_EQ(cut->stamp, expected->stamp) << line;
            EXPECT_EQ(cut->isEvent, expected->isEvent) << line;
            EXPECT_EQ(cut->payload, expected->payload) << line;
        } else {
            // Either no cut or a cut with an unreadable stamp will do. A readable stamp here would
            // mean accepting a line that the plain search rejects.
            EXPECT_FALSE(cut && reads(cut->stamp)) << line;
        }
    }
}

// Numbers of every length up to 20 digits, with the point anywhere, read to the same double as from_chars.
TEST(PayloadReaders, TemperaturesReadToTheNearestDouble) {
    std::mt19937 random(20250315);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 20000; ++i) {
        std::string number;
        // Runs through lengths 1 to 20 in turn, so each gets 1000 of the 20000 numbers.
        const int digits = 1 + i % 20;
        for (int n = 0; n < digits; ++n)
            number += static_cast<char>('0' + digit(random));
        // 0 means no point. Other values put it between two digits, never first or last: 1234 with
        // point 1 becomes 1.234. A single digit can only draw 0.
        if (const int point = std::uniform_int_distribution<int>(0, digits - 1)(random); point > 0)
            number.insert(static_cast<size_t>(point), 1, '.');
        double expected = 0;
        std::from_chars(number.data(), number.data() + number.size(), expected);
        // Compares exactly, with no tolerance. The battery part in front adds digits that the
        // reader must not take for the temperature.
        ASSERT_EQ(LogLine::temperature("battery 50% · " + number + "°C"), expected) << number;
    }
}

// The log's UTF-8 check against Qt's: hand-picked byte sequences, then many built from bytes at the edges of
// UTF-8's ranges, at every place relative to the blocks of 8 and 16 bytes the check takes at once.
TEST(Utf8, AgreesWithQt) {
    // The third text is split after its first two escapes because a hex escape takes in all hex
    // digits that follow, and the C would become part of it.
    const char* const cases[] = {
        "",
        "plain ASCII text, long enough for several words",
        "31.4\xC2\xB0"
        "C \xC2\xB7 thermal normal",
        "\xC2",
        "\xC0\xAF",
        "\xC1\xBF",
        "\xE0\x9F\xBF",
        "\xE0\xA0\x80",
        "\xED\x9F\xBF",
        "\xED\xA0\x80",
        "\xEF\xBF\xBF",
        "\xF0\x8F\xBF\xBF",
        "\xF0\x90\x80\x80",
        "\xF4\x8F\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\xFF",
        "\x80",
        "\xE2\x82",
        "\xE2\x82\xAC",
        "\xF0\x9F\x94",
        "\xF0\x9F\x94\xA5",
    };
    for (const char* text : cases) {
        // Shifts of 0 to 16 put the text's first byte at each position of a 16-byte block and at
        // the start of the next. The filler is ASCII, so it never changes the answer.
        for (int padding = 0; padding < 17; ++padding) {
            const std::string bytes = std::string(static_cast<size_t>(padding), 'x') + text;
            EXPECT_EQ(LogLine::isUtf8(bytes),
                      QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8())
                << padding << " + " << text;
        }
    }

    // Single bytes at the edges of UTF-8's ranges, and whole characters at the edges of theirs.
    std::vector<std::string> pieces;
    // Each byte becomes a text of length 1, the zero byte included, which a C string could not
    // hold.
    for (const int byte : {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                           0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF})
        pieces.emplace_back(1, static_cast<char>(byte));
    // Three copies of the 10 whole characters make 30 of the 55 pieces valid on their own. Without
    // that weight, longer texts would almost never be valid.
    for (int copies = 0; copies < 3; ++copies) {
        for (const char* character : {"\xC2\x80", "\xDF\xBF", "\xC2\xB7", "\xE0\xA0\x80", "\xED\x9F\xBF",
                                      "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "x", "sample "})
            pieces.emplace_back(character);
    }
    std::mt19937 random(20250316);
    std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    int valid = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string bytes;
        for (int n = length(random); n > 0; --n)
            bytes += pieces[piece(random)];
        // The size is passed along, so a zero byte in the middle does not end the text for Qt.
        const bool expected = QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8();
        ASSERT_EQ(LogLine::isUtf8(bytes), expected) << testing::PrintToString(bytes);
        valid += expected;
    }
    // More than one text in ten must be valid; otherwise a check that nearly always says no could
    // pass almost unnoticed.
    EXPECT_GT(valid, 20000) << "the generated texts are valid often enough to test both answers";
}

struct StampCase {
    const char* text;
    QDateTime expected; // invalid: not a stamp
};

void PrintTo(const StampCase& c, std::ostream* out) {
    *out << c.text;
}

class Stamps : public testing::TestWithParam<StampCase> {};

// Seconds since the epoch, as a stamp reads; empty for an invalid time.
std::optional<qint64> seconds(const QDateTime& time) {
    // Lets a rejected stamp and an invalid expected time compare as equal empties.
    return time.isValid() ? std::optional(time.toSecsSinceEpoch()) : std::nullopt;
}

TEST_P(Stamps, MatchAFormatAsAWhole) {
    LogLine::StampReader reader;
    EXPECT_EQ(reader.read(GetParam().text), seconds(GetParam().expected));
}

namespace {

// Depends on the time zone of the process. The cases at clock changes use utc instead, which fixes
// the instant even where a wall time is skipped or occurs twice.
QDateTime local(int y, int mo, int d, int h, int mi, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

} // namespace

// The form with T reads as UTC, the other two as local time. 01:59:59 on 2025-03-30 is 00:59:59
// UTC and 03:00:00 is 01:00:00 UTC, one second later, so the hour between does not exist and is
// rejected. On 2025-10-26, 02:59:59 is 00:59:59 UTC but 03:00:00 is 02:00:00 UTC, as the second
// pass through the hour is not used. An empty {} is an invalid time, meaning the text must be
// rejected.
INSTANTIATE_TEST_SUITE_P(
    Formats, Stamps,
    testing::Values(
        StampCase{"2025-03-14 09:30:00", local(2025, 3, 14, 9, 30)},
        StampCase{"2025-03-14T09:30:00", QDateTime(QDate(2025, 3, 14), QTime(9, 30), Qt::UTC)},
        StampCase{"14/03/2025, 09:30:00", local(2025, 3, 14, 9, 30)},
        StampCase{"2024-02-29 23:59:59", local(2024, 2, 29, 23, 59, 59)},
        StampCase{"2025-07-01 12:00:00", local(2025, 7, 1, 12, 0)},
        StampCase{"0001-01-01 00:00:00", local(1, 1, 1, 0, 0)},
        StampCase{"9999-12-31T23:59:59", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC)},
        // Clocks go forward at 02:00 on 2025-03-30 and back at 03:00 on 2025-10-26.
        StampCase{"2025-03-30 01:59:59", utc(2025, 3, 30, 0, 59, 59)}, StampCase{"2025-03-30 02:00:00", {}},
        StampCase{"2025-03-30 02:59:59", {}}, StampCase{"2025-03-30 03:00:00", utc(2025, 3, 30, 1, 0)},
        StampCase{"2025-10-26 01:59:59", utc(2025, 10, 25, 23, 59, 59)},
        StampCase{"2025-10-26 02:00:00", utc(2025, 10, 26, 0, 0)}, // the first of two
        StampCase{"2025-10-26 02:59:59", utc(2025, 10, 26, 0, 59, 59)},
        StampCase{"2025-10-26 03:00:00", utc(2025, 10, 26, 2, 0)}, StampCase{"2025-03-14 09:30:00Z", {}},
        StampCase{" 2025-03-14 09:30:00", {}}, StampCase{"2025-03-14 09:30", {}},
        StampCase{"2025-3-14 09:30:00", {}}, StampCase{"2025-03-14  9:30:00", {}},
        StampCase{"2025-03-14t09:30:00", {}}, StampCase{"2025-03-14T09:30:00+01:00", {}},
        StampCase{"14/03/2025 09:30:00", {}}, StampCase{"14/03/2025,09:30:00", {}},
        StampCase{"03/14/2025, 09:30:00", {}}, StampCase{"2025-02-29 10:00:00", {}},
        StampCase{"2025-04-31 10:00:00", {}}, StampCase{"2025-13-01 10:00:00", {}},
        StampCase{"2025-00-01 10:00:00", {}}, StampCase{"2025-03-00 10:00:00", {}},
        StampCase{"2025-03-14 24:00:00", {}}, StampCase{"2025-03-14 23:60:00", {}},
        StampCase{"2025-03-14 23:59:60", {}}, StampCase{"0000-01-01 00:00:00", {}},
        StampCase{"２０２５-03-14 09:30:00", {}}, StampCase{"+025-03-14 09:30:00", {}}, StampCase{"", {}}));

// A reader keeps what it read of the last stamp's date; each stamp still reads as it does on its own.
TEST(Stamps, OneReaderReadsEachStampAsAFreshOne) {
    // Neighbours share a date but differ in form, zone or validity. A bad time such as 24:00:00
    // must not spoil the same date for the next stamp, 2025-02-29 must fail the second time too,
    // and 02:30:00 on 2025-03-30 is rejected as local time but valid with T, as UTC.
    const char* const sequence[] = {
        "2025-03-14 09:30:00", "2025-03-14T09:30:00", "2025-03-14 24:00:00", "2025-03-14 09:31:00",
        "2025-02-29 10:00:00", "2025-02-29 10:00:01", "2025-03-14T10:00:00", "14/03/2025, 09:30:00",
        "14/03/2025 09:30:00", "2025-03-15 00:00:00", "2025-03-14 23:59:59", "2025-03-14x23:59:59",
        "2025-03-30 02:30:00", "2025-03-30 03:30:00", "2025-03-30T02:30:00", "2025-10-26 02:30:00",
    };
    LogLine::StampReader reader;
    for (const char* stamp : sequence) {
        LogLine::StampReader fresh;
        EXPECT_EQ(reader.read(stamp), fresh.read(stamp)) << stamp;
    }
}

QString wallTimeText(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// One reader, stepping through both daylight-saving changes of 2025 in Europe/Berlin, reads each instant's
// local wall time back as that instant, or in the repeated hour as the hour earlier that shows the same.
TEST(Stamps, LocalTimesReadBackAcrossDaylightSavingChanges) {
    LogLine::StampReader reader;
    int checked = 0;
    // 97 shares no factor with 60 or 3600, so the steps drift through the seconds and minutes
    // instead of hitting the same ones each hour.
    for (QDateTime instant = utc(2025, 3, 28, 0, 0); instant < utc(2025, 11, 1, 0, 0);
         instant = instant.addSecs(97)) {
        const QString text = wallTimeText(instant);
        const QDateTime hourEarlier = instant.addSecs(-3600);
        // At 01:30 UTC on 2025-10-26 the wall shows 02:30:00, as it did at 00:30 UTC, so the
        // earlier instant is expected. Anywhere else the two texts differ and the instant itself
        // is.
        const QDateTime expected = wallTimeText(hourEarlier) == text ? hourEarlier : instant;
        ASSERT_EQ(reader.read(text.toStdString()), seconds(expected)) << text.toStdString();
        ++checked;
    }
    // The 218 days give about 194000 steps; a loop that ended early or never ran would fail here.
    EXPECT_GT(checked, 100000);
}
