/*
 * Forks a child that runs the optional setup and then the executable, while the parent gathers its
 * output through two pipes. The parent reaps the child only after both pipes end, so a call blocks
 * for as long as any process holds a write end; there is no time limit.
 */
#include "ProcessRunner.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

ProcessResult runProcess(const std::string& exe, const std::vector<std::string>& args, const ChildSetup& setup) {
    int outfd[2], errfd[2];
    ProcessResult result;
    if (pipe(outfd) != 0) return result;
    if (pipe(errfd) != 0) {
        close(outfd[0]);
        close(outfd[1]);
        return result;
    }
    // Empties stdio buffers before the fork, so the child holds no copy of pending text to print
    // again.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outfd[1], STDOUT_FILENO);
        dup2(errfd[1], STDERR_FILENO);
        for (int fd : {outfd[0], outfd[1], errfd[0], errfd[1]}) close(fd);
        if (setup) {
            const std::string why = setup();
            if (!why.empty()) {
                (void)!write(STDERR_FILENO, why.data(), why.size());
                _exit(test_support::kChildCannotSetUp);
            }
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails; 127 is the shell's code for a command not found.
        _exit(127);
    }
    // While the parent held its own write ends, read would never report end of file.
    close(outfd[1]);
    close(errfd[1]);
    // Both pipes are read as data comes, so that neither fills while the
    // child writes to the other.
    pollfd fds[2] = {{outfd[0], POLLIN, 0}, {errfd[0], POLLIN, 0}};
    std::string* parts[2] = {&result.out, &result.err};
    std::array<char, 4096> buf;
    for (int openPipes = 2; openPipes > 0;) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buf.data(), buf.size());
            if (n <= 0) {
                close(fds[i].fd);
                // poll skips negative descriptors.
                fds[i].fd = -1;
                --openPipes;
                continue;
            }
            parts[i]->append(buf.data(), static_cast<size_t>(n));
            // If both pipes are ready in one round, stdout's chunk goes first.
            result.output.append(buf.data(), static_cast<size_t>(n));
        }
    }
    for (const pollfd& p : fds)
        if (p.fd >= 0) close(p.fd);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = test_support::exitStatus(status);
    return result;
}
