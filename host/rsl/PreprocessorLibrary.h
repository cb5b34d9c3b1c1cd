#pragma once

#include <QByteArrayList>
#include <QDeadlineTimer>

namespace rsl {

/// What one run of mcpp wrote.
struct PreprocessorRun {
    QByteArray output;
    QByteArray messages;
    bool finished = true; ///< false when it was stopped at the deadline or at the limit of what it may write
};

/// Runs mcpp in this process, as its command line `arguments` (without the program's name) would, with what it
/// writes kept in memory. mcpp keeps its state in globals, so runs take turns. A run that goes past `deadline` or
/// writes more than `limit` bytes is stopped.
PreprocessorRun runPreprocessor(const QByteArrayList& arguments, const QDeadlineTimer& deadline, qsizetype limit);

} // namespace rsl
