// The game executable run as a user runs it: its exit status and what it says, sanitizer reports
// included in the sanitizer build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/prefs/TemporaryDirectory.h"
#include "tests/support/ExecutableRun.h"

namespace {

using namespace Velmora;

// Runs the built executable as a child process and judges it by exit status and captured output
// alone. The two screenshot tests share one helper, which gives each run 30 headless frames and a
// preference store inside the test's own temporary folder, so no run sees another's saved state.
// Both check for a missing OpenGL context before asserting anything; the option test has no such
// check.
Tests::ExecutableResult RunScreenshot(const std::string& screenshot, const Tests::Prefs::TemporaryDirectory& folder) {
    return Tests::RunExecutable(VELMORA_EXECUTABLE, {"--headless", "--frames", "30", "--screenshot", screenshot, "--prefs",
                                                     (folder.Path() / "preferences.db").string()});
}

bool NoOpenGL(const Tests::ExecutableResult& run) { return run.Output.find("no OpenGL") != std::string::npos; }

TEST(GameExecutable, AHeadlessScreenshotRunWritesThePictureAndExitsCleanly) {
    Tests::Prefs::TemporaryDirectory folder;
    const std::filesystem::path shot = folder.Path() / "fight.png";
    const Tests::ExecutableResult run = RunScreenshot(shot.string(), folder);
    // Must come before the expectations: without a context the run can't draw, and a machine
    // lacking OpenGL would be reported as a failure.
    if (NoOpenGL(run)) GTEST_SKIP() << "no OpenGL context here";
    EXPECT_TRUE(run.Exited) << run.Output;
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    // A file that was created but never filled would pass the check above.
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    // What the sanitizers say at exit (leaks) or on the way (undefined behaviour).
    EXPECT_EQ(run.Output.find("Sanitizer"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("runtime error"), std::string::npos) << run.Output;
}

TEST(GameExecutable, AScreenshotToAFullDiskFailsTheRunNamingTheFileAndTheReason) {
    // On Linux this device opens normally but refuses writes with ENOSPC, so the error arises
    // while writing, not on opening.
    if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here to stand for a full disk";
    Tests::Prefs::TemporaryDirectory folder;
    const Tests::ExecutableResult run = RunScreenshot("/dev/full", folder);
    if (NoOpenGL(run)) GTEST_SKIP() << "no OpenGL context here";
    EXPECT_TRUE(run.Exited) << run.Output;
    EXPECT_EQ(run.Status, 1) << run.Output;
    EXPECT_NE(run.Output.find("cannot write '/dev/full': No space left on device"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("wrote the last frame"), std::string::npos) << run.Output;
}

TEST(GameExecutable, HelpListsEveryOptionAndAnUnknownOneNamesItselfAndPointsThere) {
    const Tests::ExecutableResult help = Tests::RunExecutable(VELMORA_EXECUTABLE, {"--help"});
    EXPECT_TRUE(help.Exited);
    EXPECT_EQ(help.Status, 0) << help.Output;
    // The search text for "--fps N" is a newline, two spaces, "--fps N" and a space, so a mention
    // in the middle of a line doesn't count.
    for (const char* option : {"--help", "--headless", "--frames N", "--scene NAME", "--screenshot FILE", "--fps N",
                               "--log-level LEVEL", "--prefs PATH", "--input-script FILE", "--seed N"})
        EXPECT_NE(help.Output.find(std::string("\n  ") + option + " "), std::string::npos) << option << " in\n" << help.Output;

    const Tests::ExecutableResult unknown = Tests::RunExecutable(VELMORA_EXECUTABLE, {"--headless", "--fly"});
    EXPECT_TRUE(unknown.Exited);
    // Bad usage gives 2, distinct from the 1 of a failed screenshot write.
    EXPECT_EQ(unknown.Status, 2) << unknown.Output;
    EXPECT_NE(unknown.Output.find("unknown option '--fly' (velmora --help lists the options)"), std::string::npos) << unknown.Output;
}

}  // namespace
