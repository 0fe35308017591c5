#pragma once
// Runs a piece of a test in a forked child, so that a fault injected there (a
// descriptor limit, a read-only mount, another user) stays in the child. The
// child writes what the parent should see to `out`; it ends with _exit, so
// nothing of the test process runs twice.

#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

struct ChildResult {
    int status = -1;    // the exit code, or 128 + the signal that ended it
    std::string output; // what the child wrote to its pipe
};

// A child that cannot set up the fault exits with this code after writing why.
constexpr int kChildCannotSetUp = 77;

inline int exitStatus(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

// body(out) runs in the child and returns its exit code.
inline ChildResult runInChild(const std::function<int(std::string& out)>& body) {
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0) return result;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        close(fds[0]);
        std::string out;
        const int code = body(out);
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        _exit(code);
    }
    close(fds[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) result.output.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid) result.status = exitStatus(status);
    return result;
}

} // namespace test_support
