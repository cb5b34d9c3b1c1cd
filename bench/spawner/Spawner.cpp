// Starts programs and times them, so that a benchmark can time a whole process as a user would wait for it: a
// program that has loaded much pays for that in every process it starts.
//
// Each line of the input is a program and its arguments, separated by tabs. For each the answer is a line with its
// exit code (-1 when it did not start or end) and its wall time in nanoseconds, from the start to the end.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

int main()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    for (QByteArray line; !(line = input.readLine()).isEmpty();) {
        QStringList words = QString::fromLocal8Bit(line.chopped(line.endsWith('\n') ? 1 : 0)).split('\t');
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(words.takeFirst(), words);
        const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
        const qint64 elapsed = timer.nsecsElapsed();
        std::printf("%d %lld\n", ended ? process.exitCode() : -1, static_cast<long long>(elapsed));
        std::fflush(stdout);
    }
    return 0;
}
