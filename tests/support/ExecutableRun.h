// Runs a program to its end, as a user would from a shell, and hands back its exit status and
// everything it wrote to standard output and standard error (interleaved as written).
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace Velmora::Tests {

struct ExecutableResult {
    bool Exited = false;  // else killed by a signal, or not started
    int Status = -1;      // the exit code, or the signal's number
    std::string Output;
};

inline ExecutableResult RunExecutable(const std::string& program, const std::vector<std::string>& args) {
    std::string outputPath = (std::filesystem::temp_directory_path() / "velmora-run-XXXXXX").string();
    const int output = mkstemp(outputPath.data());
    ExecutableResult result;
    if (output < 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output);
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child) {
        result.Exited = WIFEXITED(status);
        result.Status = result.Exited ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    } else {
        result.Output = "could not start " + program + "\n";
    }
    std::ifstream in(outputPath, std::ios::binary);
    result.Output += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(outputPath.c_str());
    return result;
}

}  // namespace Velmora::Tests
