/*
 * Checks that a process watch reports the end of real child processes, refuses those it must not
 * follow, and lists the running ones by name. The fixture starts the children and keeps them until
 * TearDown, follows them through `watch`, and collects in `ended` the handle of every callback.
 * Following gives either a Followed value or a text with the reason for refusing, and both are
 * compared exactly. Callbacks need the event loop, so the tests wait for them with qWaitFor.
 */
#include "PidfdProcessWatch.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <variant>

#include <sys/wait.h>
#include <unistd.h>

// Real processes, followed through real pidfds.
class PidfdProcessWatchTest : public testing::Test {
protected:
    // A child that runs until killed.
    qint64 spawn(const QString& program, const QStringList& arguments) {
        auto& child = children.emplace_back(std::make_unique<QProcess>());
        child->start(program, arguments);
        // A program that does not start gives 0, which follow() refuses as not a process id, so
        // the test fails there and does not go on with a wrong process.
        if (!child->waitForStarted())
            return 0;
        return child->processId();
    }
    // Ten minutes is far longer than any wait in these tests, so the process does not end by
    // itself in the middle of one.
    qint64 spawnSleep() { return spawn(QStringLiteral("sleep"), {QStringLiteral("600")}); }

    ProcessWatch::FollowResult follow(qint64 pid, const QString& identity = {}) {
        return watch.follow(pid, identity, [this](ProcessWatch::Handle handle) { ended << handle; });
    }
    QList<qint64> pidsOf(const QStringList& names) {
        QList<qint64> pids;
        for (const ProcessWatch::Process& process : watch.running(names))
            pids << process.pid;
        return pids;
    }
    static QString reason(const ProcessWatch::FollowResult& result) {
        const auto* text = std::get_if<QString>(&result);
        // Empty when the process was followed, so comparing with an expected reason also fails if
        // the watch accepted a process it should have refused.
        return text ? *text : QString();
    }

    void TearDown() override {
        // Also covers children that a test has already killed, for which both calls do nothing.
        // Waiting collects the others, so none stays behind as a zombie.
        for (auto& child : children) {
            child->kill();
            child->waitForFinished();
        }
    }

    PidfdProcessWatch watch;
    QList<ProcessWatch::Handle> ended;
    std::vector<std::unique_ptr<QProcess>> children;
};

TEST_F(PidfdProcessWatchTest, LearnsOfAKillAtOnce) {
    const qint64 pid = spawnSleep();
    const ProcessWatch::FollowResult result = follow(pid);
    const auto* followed = std::get_if<ProcessWatch::Followed>(&result);
    ASSERT_TRUE(followed) << reason(result).toStdString();
    EXPECT_EQ(followed->process.pid, pid);
    EXPECT_EQ(followed->process.name, "sleep");
    EXPECT_FALSE(followed->process.identity.isEmpty());

    ::kill(static_cast<pid_t>(pid), SIGKILL);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 5000));
    // Comparing the whole list shows that the callback came once and carried the handle that
    // follow() had returned.
    EXPECT_EQ(ended, QList<ProcessWatch::Handle>({followed->handle}));
}

TEST_F(PidfdProcessWatchTest, LearnsOfANormalExit) {
    // The shell waits on its standard input, a pipe held by QProcess, so the test decides when it
    // exits without sending a signal.
    const qint64 pid = spawn(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("read line")});
    ASSERT_TRUE(std::holds_alternative<ProcessWatch::Followed>(follow(pid)));
    children.back()->closeWriteChannel(); // `read` sees the end of its input and the shell exits
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1; }, 5000));
}

TEST_F(PidfdProcessWatchTest, ADroppedHandleIsNeverCalledBack) {
    const qint64 pid = spawnSleep();
    const auto first = std::get<ProcessWatch::Followed>(follow(pid));
    // Following one process twice gives two separate handles. The second shows that the end has
    // been noticed, so silence about the first is not merely a late callback.
    const auto second = std::get<ProcessWatch::Followed>(follow(pid));
    watch.drop(first.handle);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 5000));
    // Gives a wrong callback for the dropped handle one more chance to arrive before the list is
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, QList<ProcessWatch::Handle>({second.handle}));
}

TEST_F(PidfdProcessWatchTest, RefusesAProcessThatIsNotRunning) {
    EXPECT_EQ(reason(follow(0)), "not a process id: 0");
    EXPECT_EQ(reason(follow(-5)), "not a process id: -5");
    // 1 << 40 is 1099511627776, too large for a 32-bit process id. Its low 32 bits are all zero,
    // so cutting it down would silently turn it into 0; the message must show the full number.
    EXPECT_EQ(reason(follow(1LL << 40)), "not a process id: 1099511627776");
    EXPECT_EQ(reason(follow(4194304 + 1)), "no process 4194305 is running")
        << "beyond the kernel's highest id";

    // Ended but not yet reaped: its id is still taken, by a process that is over.
    const pid_t zombie = ::fork();
    if (zombie == 0)
        ::_exit(0);
    ASSERT_GT(zombie, 0);
    // Waits until the child has ended, but WNOWAIT leaves it uncollected, so it stays a zombie for
    // the checks below until waitpid() takes it.
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(zombie), &info, WEXITED | WNOWAIT);
    EXPECT_EQ(reason(follow(zombie)), QStringLiteral("process %1 has already ended").arg(zombie));
    // The forked child bears the same name as the test. Finding the test itself shows that the
    // name matches, so the child's absence below is due to its having ended.
    EXPECT_TRUE(pidsOf({QStringLiteral("linux_process_tests")}).contains(::getpid()))
        << "the test finds itself";
    EXPECT_FALSE(pidsOf({QStringLiteral("linux_process_tests")}).contains(zombie));
    ::waitpid(zombie, nullptr, 0);
    // Once collected, the id belongs to no process, and the reason changes from "has already
    // ended" to "is not running".
    EXPECT_EQ(reason(follow(zombie)), QStringLiteral("no process %1 is running").arg(zombie));
}

TEST_F(PidfdProcessWatchTest, RefusesAnotherIdentity) {
    const qint64 pid = spawnSleep();
    // A process id can be used again, so the identity has to match as well. The same process is
    // accepted below with the identity that the watch itself gave for it.
    EXPECT_EQ(reason(follow(pid, QStringLiteral("1"))),
              QStringLiteral("process %1 has already ended").arg(pid))
        << "a process started at another time is a later one with the same id";
    const auto followed = std::get<ProcessWatch::Followed>(follow(pid));
    EXPECT_TRUE(std::holds_alternative<ProcessWatch::Followed>(follow(pid, followed.process.identity)));
}

TEST_F(PidfdProcessWatchTest, RefusesAndSkipsAnotherUsersProcess) {
    if (::getuid() != 0)
        GTEST_SKIP() << "starting a process as another user needs root";
    const qint64 pid =
        spawn(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
               QStringLiteral("--clear-groups"), QStringLiteral("sleep"), QStringLiteral("600")});
    // setpriv runs sleep once it has changed user.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The id stays the same when setpriv becomes sleep, so the command name is what tells
            // that the change of user is over. Checking earlier could still find the process
            // running as root.
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sleep";
        },
        5000));
    EXPECT_EQ(reason(follow(pid)), QStringLiteral("process %1 belongs to another user").arg(pid));
    const qint64 own = spawnSleep();
    // Both processes are called sleep, so only their user can explain why one is listed and the
    // other is not.
    const QList<qint64> listed = pidsOf({QStringLiteral("sleep")});
    EXPECT_TRUE(listed.contains(own));
    EXPECT_FALSE(listed.contains(pid));
}

TEST_F(PidfdProcessWatchTest, ListsRunningProcessesByCommandOrProgramName) {
    const qint64 sleeper = spawnSleep();
    // Longer than the 15 characters of a command name: found by its program's file name.
    const QTemporaryDir folder;
    // The name has 31 characters, of which the command name keeps the first 15, so a search by
    // command name alone would miss it.
    const QString longName = folder.filePath(QStringLiteral("glowmere-watch-a-very-long-name"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sleep"), longName));
    const qint64 longOne = spawn(longName, {QStringLiteral("600")});
    // The child has started by now and no longer needs the link. Its full name must therefore be
    // found without the link on disk.
    QFile::remove(longName);

    const QList<qint64> listed =
        pidsOf({QStringLiteral("sleep"), QStringLiteral("glowmere-watch-a-very-long-name")});
    EXPECT_TRUE(listed.contains(sleeper));
    EXPECT_TRUE(listed.contains(longOne));
    const auto followed = std::get<ProcessWatch::Followed>(follow(longOne));
    EXPECT_EQ(followed.process.name, "glowmere-watch-a-very-long-name") << "named in full, not cut at 15";
    EXPECT_TRUE(watch.running({QStringLiteral("no-such-program")}).isEmpty());
}
