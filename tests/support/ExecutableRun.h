// Runs a program to its end, as a user would from a shell, and hands back its exit status and
// everything it wrote to standard output and standard error (interleaved as written).
#pragma once

#include <string>
#include <vector>

#include "tests/support/RunningExecutable.h"

namespace Velmora::Tests {

struct ExecutableResult {
    bool Exited = false;  // else killed by a signal, or not started
    int Status = -1;      // the exit code, or the signal's number
    std::string Output;
};

inline ExecutableResult RunExecutable(const std::string& program, const std::vector<std::string>& args) {
    RunningExecutable run(program, args);
    ExecutableResult result;
    if (!run.Started()) {
        result.Output = "could not start " + program + "\n";
        return result;
    }
    const RunningExecutable::End end = run.WaitForEnd();
    result.Exited = end.Exited;
    result.Status = end.Status;
    result.Output = run.Output();
    return result;
}

}  // namespace Velmora::Tests
