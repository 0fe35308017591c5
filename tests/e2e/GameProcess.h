#pragma once
// The game running beside a test: started with arguments, stdout read line
// by line through a pipe (stderr goes to the test's own), stopped with
// SIGTERM and waited for. The destructor kills what is still running.

#include <string>
#include <sys/types.h>
#include <vector>

class GameProcess {
public:
    GameProcess(const std::string& exe, const std::vector<std::string>& args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The first stdout line that starts with `prefix`, or "" when none came in time.
    std::string waitForLine(const std::string& prefix, double seconds);
    // The port of the game's "test server listening on 127.0.0.1:PORT" line;
    // 0 when no such line came in time.
    int waitForTestServerPort(double seconds);
    // Asks the game to stop and returns its exit code (-1 when it had to be killed).
    int stop(double seconds = 20.0);

private:
    pid_t pid_ = -1;
    int stdout_ = -1;
    std::string buffered_;
};
