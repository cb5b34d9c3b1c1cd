/*
 * Checks the comparison of file times and the running of processes with ordinary shell tools. A
 * process writes to an output file that the test reads back, and the result of runProcess tells
 * that it was started, not how it ended.
 */
#include "compile/Process.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <QTest>

#include <filesystem>

TEST(CompareFileTimes, TellsTimesApartWithinAMillisecond)
{
    const QString first = homeFile("first");
    const QString second = homeFile("second");
    putFile(first, "1");
    putFile(second, "2");
    const auto time = std::filesystem::last_write_time(first.toStdString());

    for (const int later : {-1, 0, 1}) {
        // With later at 1 the second file is one microsecond older than the first, so the
        // comparison gives 1.
        std::filesystem::last_write_time(second.toStdString(), time - std::chrono::microseconds(later));
        EXPECT_EQ(compareFileTimes(first, second), later);
    }
    // A missing file counts as the newer one on either side, and asking about it must not create
    // it.
    EXPECT_EQ(compareFileTimes(homeFile("missing"), second), 1);
    EXPECT_EQ(compareFileTimes(first, homeFile("missing")), -1);
    EXPECT_FALSE(QFile::exists(homeFile("missing")));
}

TEST(RunProcess, CapturesBothStreamsInPlaceOfTheOldOutput)
{
    const QString output = homeFile("output");
    putFile(output, "what an earlier, longer run left behind");

    // The exit code 3 does not turn the result into a failure. The old output is longer than the
    // new, so a file that was not emptied would show its tail.
    EXPECT_TRUE(
        runProcess("sh", {"-c", "echo out; echo error >&2; echo more; exit 3"}, ProcessWait::UntilFinished, output));
    EXPECT_EQ(fileContent(output), "out\nerror\nmore\n");
}

TEST(RunProcess, PassesArgumentsAsTheyAre)
{
    const QString output = homeFile("output");
    const QString hostile = R"(a "b" '; touch c $HOME)";

    // printf repeats its format for each argument, so the brackets show where one ends, and that
    // the empty one arrives too.
    EXPECT_TRUE(runProcess("printf", {"<%s>", hostile, ""}, ProcessWait::UntilFinished, output));
    EXPECT_EQ(QString(fileContent(output)), '<' + hostile + "><>");
}

TEST(RunProcess, ReturnsAtOnceWhenItNeedNotWait)
{
    const QString output = homeFile("output");
    const QString go = homeFile("go");

    // The script finds the path of go in $0 and loops until that file exists, so a call that
    // waited for its end would hang. It then prints its own process id.
    const auto id = runProcess("sh", {"-c", R"(until [ -e "$0" ]; do sleep 0.01; done; echo $$)", go},
                               ProcessWait::UntilStarted, output);
    ASSERT_TRUE(id);
    putFile(go, "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileContent(output).trimmed().toLongLong() == *id; }, 30000));
}

TEST(RunProcess, RefusesWhatItCannotStart)
{
    // The line may hold 1023 characters: the quoted program and a blank take 7, which leaves 1016
    // for the argument.
    const int longestArgument = 1023 - QString(R"("true" )").size();
    EXPECT_TRUE(runProcess("true", {QString(longestArgument, 'x')}));
    EXPECT_FALSE(runProcess("true", {QString(longestArgument + 1, 'x')}));
    EXPECT_FALSE(runProcess(homeFile("no such tool"), {}));

    // The output cannot be opened, so the program must not run at all.
    EXPECT_FALSE(runProcess("touch", {homeFile("ran")}, ProcessWait::UntilFinished, homeFile("no folder/output")));
    EXPECT_FALSE(QFile::exists(homeFile("ran")));
}
