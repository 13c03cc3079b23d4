// Runs a program of the suite (de120, de120.exe under wine) as a user's shell would, its output
// to files: what the command-line and Wine transfer tests share. POSIX only.
#pragma once

#include "support/temp_dir.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace de120::test {

struct ToolRun {
    int status = -1; // the exit status; -1 when it did not start or did not exit
    std::string out, err;
    double wallSeconds = 0;
    std::vector<std::string> errLines() const {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

struct ToolRunOptions {
    std::string input;          // what the program reads on stdin ("" is /dev/null)
    int interruptAfterMs = -1;  // >= 0: Ctrl+C (SIGINT) that long after the start
    bool closeOtherFds = false; // the program gets no descriptor of this process but 0-2
};

// Runs args (args[0] found on PATH when it has no slash) with stdout and stderr to files in dir
// (a console program's output through a pipe can be lost under Wine).
inline ToolRun RunProgram(const TempDir& dir, std::vector<std::string> args,
                          const ToolRunOptions& options = {}) {
    const std::string outPath = dir.file("stdout.txt"), errPath = dir.file("stderr.txt");
    std::string inPath = "/dev/null";
    if (!options.input.empty()) {
        inPath = dir.file("stdin.txt");
        WriteBytes(inPath, options.input);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (options.closeOtherFds)
        for (int fd = 3; fd < 1024; ++fd)
            if (::fcntl(fd, F_GETFD) != -1) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ToolRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) return run;
    if (options.interruptAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(options.interruptAfterMs));
        ::kill(pid, SIGINT);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(outPath);
    run.err = ReadBytes(errPath);
    return run;
}

} // namespace de120::test
