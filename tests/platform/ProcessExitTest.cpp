/*
 * Checks what the program prints and which status it leaves when it ends by failure, by normal
 * exit or by signal. Each case runs in the child process of EXPECT_EXIT, so the hook, name and
 * signal handlers it sets never reach the test program.
 */
#include "platform/ProcessExit.h"
#include "platform/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

void SayHookRan() { fputs("hook ran\n", stderr); }

}  // namespace

TEST(ProcessExitDeathTest, FailureRunsTheHookSaysWhyAndEndsWith255)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetProcessExitHook(SayHookRan);
            ExitProcessWithFailure("the installed data set was refused");
        },
        testing::ExitedWithCode(255), "hook ran\ndunaveer: the installed data set was refused");
}

TEST(ProcessExitDeathTest, AProgramsLinesCarryItsOwnName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The anchors pin the whole of stderr, so one extra line would fail the match.
    EXPECT_EXIT(
        {
            SetProcessName("matchsim");
            ExitProcessWithFailure("the installed data set was refused");
        },
        testing::ExitedWithCode(255), "^matchsim: the installed data set was refused\n$");
}

TEST(ProcessExitDeathTest, NormalExitRunsTheHookOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The hook has already run by hand when exit is called; a second run would print after
    // "between" and break the match at "$".
    EXPECT_EXIT(
        {
            SetProcessExitHook(SayHookRan);
            RunProcessExitHook();
            fputs("between\n", stderr);
            exit(0);
        },
        testing::ExitedWithCode(0), "hook ran\nbetween\n$");
}

TEST(QuitSignalsDeathTest, SecondSignalEndsAtOnceAfterTheHook)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first SIGINT is only recorded. The second ends the process with 128 + 2 = 130, so
    // exit(2) is not reached.
    EXPECT_EXIT(
        {
            InstallQuitSignals();
            SetProcessExitHook(SayHookRan);
            raise(SIGINT);
            if (QuitSignalReceived() != SIGINT) exit(1);
            raise(SIGINT);
            exit(2);
        },
        testing::ExitedWithCode(128 + SIGINT), "hook ran");
}

TEST(QuitSignalsDeathTest, FinishingEndsAsInterruptedByTheSignal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // KilledBySignal needs a death by the signal itself; an exit with code 128 + SIGTERM would not
    // pass.
    EXPECT_EXIT(
        {
            InstallQuitSignals();
            raise(SIGTERM);
            FinishQuitSignal();
            exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}
