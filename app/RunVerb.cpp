#include "RunVerb.h"

#include "ApplicationProxy.h"
#include "AutomationService.h"
#include "GlowmereProxy.h"
#include "VerbClient.h"

#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

volatile sig_atomic_t childPid = 0;

// A signal the terminal raised (Ctrl+C) has reached the child already; one sent to this process
// alone is passed on.
void forward(int signal, siginfo_t* info, void*) {
    if (childPid > 0 && info->si_code != SI_KERNEL)
        ::kill(childPid, signal);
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
        application.Open({url}, {}).waitForFinished();
    }

    forwardSignals();
    pid_t pid = 0;
    if (const int error = spawn(run.command, pid)) {
        err << "glowmere: cannot run " << run.command.first() << ": "
            << QString::fromLocal8Bit(std::strerror(error)) << '\n';
        return 127;
    }
    childPid = pid;

    GlowmereProxy glowmere(AutomationService::busName, AutomationService::objectPath, bus);
    QDBusPendingReply<QString> reply = glowmere.KeepAwakeWhile(static_cast<uint>(pid));
    reply.waitForFinished();
    // A command that is over already needed no keeping awake.
    if (reply.isError() && !hasEnded(pid))
        err << "glowmere: cannot keep the computer awake while " << run.command.first()
            << " runs: " << reply.error().message() << '\n';
    err.flush();

    const int status = exitStatusOf(pid);
    childPid = 0;
    return status;
}
