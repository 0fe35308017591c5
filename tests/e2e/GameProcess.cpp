/*
 * Runs a program as a child process and reads its stdout through a pipe while it is still running.
 * The constructor forks and starts it, the wait methods take complete lines from the shared
 * buffer, and stop asks it to end and returns its status. A child that was not stopped in time is
 * killed by the destructor, so none outlives its object.
 */
#include "GameProcess.h"

#include "support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

GameProcess::GameProcess(const std::string& exe, const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> all{exe};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers refer to the strings in all, so that vector must not change before execve.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls until exec. The game dies with the
        // test process (the forking thread), so a crashed test leaves no
        // game running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no signal would ever come; a changed parent
        // id reveals that.
        if (getppid() != parent) _exit(127);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execve(exe.c_str(), argv.data(), environ);
        _exit(127);
    }
    // While this write end stayed open here, read would never report the end of the output after
    // the game exits.
    close(fds[1]);
    stdout_ = fds[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (stdout_ >= 0) close(stdout_);
}

// Returns 0 when no such line arrives in time; a line ending in ":40123" gives 40123.
int GameProcess::waitForTestServerPort(double seconds) {
    const std::string listening = "test server listening on 127.0.0.1:";
    const std::string line = waitForLine(listening, seconds);
    return line.empty() ? 0 : std::stoi(line.substr(listening.size()));
}

// Lines that do not match are discarded, so waits must follow the order of the output. An
// unfinished line stays in the buffer for the next read or call.
std::string GameProcess::waitForLine(const std::string& prefix, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        for (size_t end; (end = buffered_.find('\n')) != std::string::npos;) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            if (line.rfind(prefix, 0) == 0) return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || stdout_ < 0) return {};
        pollfd p{stdout_, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the deadline decides.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(stdout_, chunk, sizeof chunk);
        if (n <= 0) return {};
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

int GameProcess::stop(double seconds) {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) return -1; // the destructor kills it
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The child has been reaped and its id may be reused, so the destructor must not signal it.
    pid_ = -1;
    return test_support::exitStatus(status);
}
