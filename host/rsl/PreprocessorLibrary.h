#pragma once

#include <QByteArrayList>

#include <chrono>

namespace rsl {

/// What one run of mcpp wrote.
struct PreprocessorRun {
    QByteArray output;
    QByteArray messages;
    bool finished = true; ///< false when it was stopped at the deadline or at the limit of what it may write
    /// The errors that mcpp counted. Its messages begin with a path, which may read like a message itself.
    int errors = 0;
};

/// mcpp keeps its state in globals, so runs take turns: while one holds this, every other waits.
class [[nodiscard]] PreprocessorTurn {
public:
    PreprocessorTurn();
    ~PreprocessorTurn();
    PreprocessorTurn(const PreprocessorTurn&) = delete;
    PreprocessorTurn& operator=(const PreprocessorTurn&) = delete;
};

/// Runs mcpp in this process, as its command line `arguments` (without the program's name) would, with what it
/// writes kept in memory, once it has its turn. A run that takes longer than `timeLimit` from then, or writes more than
/// `limit` bytes, is stopped.
PreprocessorRun runPreprocessor(const QByteArrayList& arguments, std::chrono::milliseconds timeLimit, qsizetype limit);

} // namespace rsl
