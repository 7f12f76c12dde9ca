#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class SettingsStoreTest : public testing::Test {
protected:
    QString path() const { return m_dir.path() + "/Glowmere/settings.json"; }
    // What the file holds once the current event-loop turn has ended.
    QJsonObject fileContent() const {
        QCoreApplication::processEvents();
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    void writeFile(const QByteArray& bytes) const {
        QDir().mkpath(m_dir.path() + "/Glowmere");
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SettingsStoreTest, RegisteredDefaultsAnswerReadsButAreNeverWritten) {
    SettingsStore store(path());
    store.registerDefaults({{"keepScreenOn", true}, {"defaultHours", 8.0}, {"batteryFloor", 20}});
    EXPECT_TRUE(store.boolValue("keepScreenOn"));
    EXPECT_EQ(store.doubleValue("defaultHours"), 8.0);
    EXPECT_EQ(store.intValue("batteryFloor"), 20);

    store.setValue("batteryFloor", 10);
    EXPECT_EQ(store.intValue("batteryFloor"), 10);
    EXPECT_EQ(fileContent(), QJsonObject({{"batteryFloor", 10}}));
}

TEST_F(SettingsStoreTest, ReadsOfAnotherKindGiveTheNeutralValue) {
    SettingsStore store(path());
    store.setValue("flag", QStringLiteral("true"));
    store.setValue("number", 3.5);
    store.setValue("when", QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));

    EXPECT_FALSE(store.boolValue("flag"));
    EXPECT_EQ(store.intValue("flag"), 0);
    EXPECT_EQ(store.doubleValue("flag"), 0.0);
    EXPECT_EQ(store.textValue("number"), std::nullopt);
    EXPECT_EQ(store.intValue("number"), 3);
    EXPECT_FALSE(store.dateValue("flag"));
    EXPECT_FALSE(store.boolValue("when"));
    EXPECT_FALSE(store.textValue("when"));
    EXPECT_FALSE(store.boolValue("missing"));
    EXPECT_FALSE(store.value("missing").isValid());
}

TEST_F(SettingsStoreTest, RemovedKeyReadsAsNeverWritten) {
    SettingsStore store(path());
    store.registerDefaults({{"heatGuard", true}});
    store.setValue("heatGuard", false);
    store.setValue("endDate", QDateTime::currentDateTimeUtc());
    store.remove("heatGuard");
    store.remove("endDate");
    EXPECT_TRUE(store.boolValue("heatGuard"));
    EXPECT_FALSE(store.value("endDate").isValid());
    EXPECT_TRUE(fileContent().isEmpty());
}

TEST_F(SettingsStoreTest, ValuesSurviveARestartWithTheirKinds) {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'742'000'123'456, Qt::UTC);
    {
        SettingsStore store(path());
        store.setValue("active", true);
        store.setValue("startDate", when);
        store.setValue("heatSensitivity", QStringLiteral("cautious"));
        store.setValue("defaultHours", 1.5);
        store.setValue("batteryFloor", 15);
    }
    SettingsStore reopened(path());
    EXPECT_TRUE(reopened.boolValue("active"));
    EXPECT_EQ(reopened.dateValue("startDate"), when);
    EXPECT_EQ(reopened.value("startDate").typeId(), QMetaType::QDateTime);
    EXPECT_EQ(reopened.textValue("heatSensitivity"), "cautious");
    EXPECT_EQ(reopened.doubleValue("defaultHours"), 1.5);
    EXPECT_EQ(reopened.intValue("batteryFloor"), 15);
    EXPECT_TRUE(QDir(m_dir.path() + "/Glowmere").entryList(QDir::Files) == QStringList{"settings.json"})
        << "an atomic write leaves no temporary file behind";
}

TEST_F(SettingsStoreTest, ChangeSignalFiresOnlyForRealChanges) {
    SettingsStore store(path());
    QSignalSpy spy(&store, &SettingsStore::changed);
    store.registerDefaults({{"keepScreenOn", true}});
    store.setValue("keepScreenOn", true);
    store.setValue("keepScreenOn", false);
    store.setValue("keepScreenOn", false);
    store.remove("keepScreenOn");
    store.remove("keepScreenOn");
    ASSERT_EQ(spy.count(), 3);
    for (const auto& arguments : spy)
        EXPECT_EQ(arguments.at(0).toString(), "keepScreenOn");
}

TEST_F(SettingsStoreTest, UnparseableFileIsMovedAsideAndTheStoreStartsFromDefaults) {
    const QByteArray garbage = "{\"active\": true, oops";
    writeFile(garbage);
    SettingsStore store(path());
    store.registerDefaults({{"keepScreenOn", true}});
    EXPECT_FALSE(store.boolValue("active"));
    EXPECT_TRUE(store.boolValue("keepScreenOn"));

    const QStringList aside = QDir(m_dir.path() + "/Glowmere").entryList({"settings.json.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(m_dir.path() + "/Glowmere/" + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);

    store.setValue("active", true);
    store.flush();
    EXPECT_TRUE(SettingsStore(path()).boolValue("active"));
}

TEST_F(SettingsStoreTest, ValidJsonOfTheWrongShapeIsMovedAsideToo) {
    writeFile("[1, 2, 3]");
    SettingsStore store(path());
    EXPECT_FALSE(store.value("anything").isValid());
    EXPECT_EQ(QDir(m_dir.path() + "/Glowmere").entryList({"settings.json.unreadable-*"}).size(), 1);
}

TEST_F(SettingsStoreTest, UnwritableLocationReportsFailureWithoutLosingTheValueInMemory) {
    SettingsStore store("/proc/glowmere-cannot-write/settings.json");
    store.setValue("active", true);
    store.flush();
    EXPECT_FALSE(store.lastWriteSucceeded());
    EXPECT_TRUE(store.boolValue("active"));
}

TEST_F(SettingsStoreTest, TheWritesOfOneTurnReachTheFileTogetherInOneWrite) {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'742'000'123'456, Qt::UTC);
    const QJsonObject expected{{"active", true},
                               {"startDate", QJsonObject{{"date", when.toString(Qt::ISODateWithMs)}}}};
    const struct {
        const char* endOfTurn;
        std::function<void(std::unique_ptr<SettingsStore>&)> end;
    } cases[] = {
        {"the event loop turns", [](auto&) { QCoreApplication::processEvents(); }},
        {"flush", [](auto& store) { store->flush(); }},
        {"the store is destroyed", [](auto& store) { store.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endOfTurn);
        QFile::remove(path());
        auto store = std::make_unique<SettingsStore>(path());
        store->setValue("active", true);
        store->setValue("startDate", when);
        store->setValue("endDate", when);
        store->remove("endDate");
        EXPECT_FALSE(QFileInfo::exists(path())) << "nothing is written while the turn runs";
        EXPECT_TRUE(store->boolValue("active")) << "reads see the writes at once";

        c.end(store);
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object(), expected);
        file.close();
        QFile::remove(path());
        QCoreApplication::processEvents();
        store.reset();
        EXPECT_FALSE(QFileInfo::exists(path())) << "the one write was the only one";
    }
}
