#pragma once

#include <QProcess>

#include <sys/prctl.h>

#include <csignal>

/// How long anything may take before the journey is given up. Only a failure waits it out, so it is long enough for
/// a sanitized build on a crowded machine.
inline constexpr int patienceMs = 90'000;

/// A process that outlives neither this object nor, should that be killed, the test program.
class ChildProcess : public QProcess {
public:
    ChildProcess() { setProcessChannelMode(ForwardedErrorChannel); }

    ~ChildProcess() override
    {
        terminate();
        waitForFinished(patienceMs);
    }

    /// The next line of its output; empty when it has ended or does not answer.
    QByteArray awaitLine()
    {
        while (!canReadLine() && waitForReadyRead(patienceMs)) {
        }
        return readLine().trimmed();
    }

    /// Waits for its end, and tells whether that was a success.
    [[nodiscard]] bool succeeds()
    {
        waitForFinished(patienceMs);
        return error() != FailedToStart && state() == NotRunning && exitStatus() == NormalExit && exitCode() == 0;
    }

protected:
    void setupChildProcess() override { prctl(PR_SET_PDEATHSIG, SIGTERM); }
};
