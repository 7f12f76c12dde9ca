#include "RunVerb.h"

#include "ApplicationProxy.h"
#include "AutomationService.h"
#include "GlowmereProxy.h"
#include "VerbClient.h"

#include <QTextStream>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The running child, while there is one to pass signals on to. A signal that comes before the
// child's pid is known waits in pendingSignal; whichever side takes it from there sends it, once.
std::atomic<pid_t> childPid = 0;
std::atomic<int> pendingSignal = 0;
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "used in a signal handler");

// A signal the terminal raised (Ctrl+C) has reached the child already; one sent to this process
// alone is passed on. It may run on any thread, the bus connection's too.
void forward(int signal, siginfo_t* info, void*) {
    if (info->si_code == SI_KERNEL)
        return;
    pendingSignal.store(signal);
    const pid_t pid = childPid.load();
    if (pid > 0) {
        if (const int pending = pendingSignal.exchange(0))
            ::kill(pid, pending);
    }
}

void setChild(pid_t pid) {
    childPid.store(pid);
    if (const int pending = pendingSignal.exchange(0))
        ::kill(pid, pending);
}

void forwardSignals() {
    struct sigaction action {};
    action.sa_sigaction = forward;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
}

// The child's pid, or the error number of a failed start.
int spawn(const QStringList& command, pid_t& pid) {
    std::vector<QByteArray> arguments;
    for (const QString& argument : command)
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The command starts with no signal blocked, whatever this process blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const int error = ::posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error;
}

bool hasEnded(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

int exitStatusOf(pid_t pid) {
    // Until it is reaped, the ended child keeps its pid, so a late signal cannot reach another process.
    siginfo_t ended{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    childPid.store(0);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return 1;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 1;
}

} // namespace

int runCommand(const CommandLine::Run& run, QDBusConnection bus) {
    if (!reachGlowmere(bus))
        return 1;
    QTextStream err(stderr);
    if (run.keepScreenOn) {
        ApplicationProxy application(AutomationService::busName, AutomationService::objectPath, bus);
        const QString url =
            QStringLiteral("glowmere://settings?screen=%1").arg(*run.keepScreenOn ? u"on" : u"off");
        QDBusPendingReply<> reply = application.Open({url}, {});
        reply.waitForFinished();
        if (reply.isError())
            err << "glowmere: cannot set the screen: " << reply.error().message() << '\n';
    }

    forwardSignals();
    pid_t pid = 0;
    if (const int error = spawn(run.command, pid)) {
        err << "glowmere: cannot run " << run.command.first() << ": "
            << QString::fromLocal8Bit(std::strerror(error)) << '\n';
        // As a shell answers: not found, or found but not to be run.
        return error == ENOENT ? 127 : 126;
    }
    setChild(pid);

    GlowmereProxy glowmere(AutomationService::busName, AutomationService::objectPath, bus);
    QDBusPendingReply<QString> reply = glowmere.KeepAwakeWhile(static_cast<uint>(pid));
    reply.waitForFinished();
    // A command that is over already needed no keeping awake.
    if (reply.isError() && !hasEnded(pid))
        err << "glowmere: cannot keep the computer awake while " << run.command.first()
            << " runs: " << reply.error().message() << '\n';
    err.flush();

    return exitStatusOf(pid);
}
