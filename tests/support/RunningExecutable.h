// A program started in the background, as a user starts it from a shell, whose output a test
// reads while it runs and which the test can stop the hard way (SIGKILL), as a crash or a pulled
// plug would.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Velmora::Tests {

class RunningExecutable {
public:
    RunningExecutable(const std::string& program, const std::vector<std::string>& args) {
        _outputPath = (std::filesystem::temp_directory_path() / "velmora-running-XXXXXX").string();
        const int output = mkstemp(_outputPath.data());
        if (output < 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) _child = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(output);
    }
    ~RunningExecutable() {
        Kill();
        std::remove(_outputPath.c_str());
    }
    RunningExecutable(const RunningExecutable&) = delete;
    RunningExecutable& operator=(const RunningExecutable&) = delete;

    bool Started() const { return _child > 0; }

    // Everything written so far, standard output and error interleaved.
    std::string Output() const {
        std::ifstream in(_outputPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Waits until `done` holds for the output, or the program ends, or `limit` passes; true when
    // `done` held.
    bool WaitFor(const std::function<bool(const std::string&)>& done, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (done(Output())) return true;
            if (HasEnded()) return done(Output());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Waits for the program to end by itself: whether it exited (else a signal ended it) and its
    // exit code or the signal's number.
    struct End {
        bool Exited = false;
        int Status = -1;
    };
    End WaitForEnd() {
        End end;
        int status = 0;
        if (_child <= 0 || waitpid(_child, &status, 0) != _child) return end;
        _child = -1;
        end.Exited = WIFEXITED(status);
        end.Status = end.Exited ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
        return end;
    }

    // SIGKILL, then reaps the child. True when the program was still running.
    bool Kill() {
        if (_child <= 0) return false;
        const bool running = !HasEnded();
        if (running) {
            ::kill(_child, SIGKILL);
            int status = 0;
            waitpid(_child, &status, 0);
        }
        _child = 0;
        return running;
    }

private:
    bool HasEnded() {
        int status = 0;
        if (waitpid(_child, &status, WNOHANG) != _child) return false;
        _child = -1;
        return true;
    }

    std::string _outputPath;
    pid_t _child = 0;
};

}  // namespace Velmora::Tests
