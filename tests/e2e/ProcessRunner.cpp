#include "ProcessRunner.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

ProcessResult runProcess(const std::string& exe, const std::vector<std::string>& args, const ChildSetup& setup) {
    int pipefd[2];
    ProcessResult result;
    if (pipe(pipefd) != 0) return result;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], STDOUT_FILENO);
        dup2(pipefd[1], STDERR_FILENO);
        close(pipefd[0]);
        close(pipefd[1]);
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
        _exit(127);
    }
    close(pipefd[1]);
    std::array<char, 4096> buf;
    ssize_t n;
    while ((n = read(pipefd[0], buf.data(), buf.size())) > 0) result.output.append(buf.data(), static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = test_support::exitStatus(status);
    return result;
}
