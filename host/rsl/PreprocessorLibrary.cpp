#include "rsl/PreprocessorLibrary.h"

#include "rsl/PreprocessorMemory.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

extern "C" {
#include <mcpp_lib.h>

/// mcpp's count of the errors of a run, which each run starts from 0; the build renames it from `errors`.
extern int mcpp_errors;
}

namespace {

/// The run under way; the mutex in `runPreprocessor` guards it.
struct Run {
    rsl::PreprocessorRun written;
    QDeadlineTimer deadline;
    qsizetype limit = 0;
    std::vector<FILE*> openFiles;
};

Run* current = nullptr;

/// Where a stopped run goes back to, past mcpp: what it opened and allocated is given back when it ends.
std::jmp_buf stopped;

[[noreturn]] void stop()
{
    current->written.finished = false;
    std::longjmp(stopped, 1);
}

/// Before each file that mcpp opens and each block that it allocates, so that a run that writes nothing still ends.
void goOn()
{
    if (current->deadline.hasExpired())
        stop();
}

/// Nothing here has a destructor that the jump of `stop` would skip.
void runUntilStopped(int argc, char** argv)
{
    if (setjmp(stopped) == 0)
        mcpp_lib_main(argc, argv);
}

/// Refusing a write makes mcpp stop early too: it takes that for a fatal error and returns.
bool keep(OUTDEST destination, const char* text, size_t size)
{
    rsl::PreprocessorRun& written = current->written;
    if (!written.finished)
        return false;
    if (written.output.size() + written.messages.size() + qsizetype(size) > current->limit ||
        current->deadline.hasExpired()) {
        written.finished = false;
        return false;
    }
    if (destination != DBG)
        (destination == OUT ? written.output : written.messages).append(text, qsizetype(size));
    return true;
}

int putCharacter(int character, OUTDEST destination)
{
    const char text = char(character);
    return keep(destination, &text, 1) ? character : EOF;
}

int putText(const char* text, OUTDEST destination)
{
    return keep(destination, text, std::strlen(text)) ? 0 : EOF;
}

int putFormatted(OUTDEST destination, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    std::vector<char> text(size_t(std::max(size, 0)) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    return size >= 0 && keep(destination, text.data(), size_t(size)) ? size : -1;
}

} // namespace

// The build renames mcpp's calls of fopen and fclose to these. After a fatal error (an include nested too deeply,
// or a write refused above) mcpp returns without closing the files of the includes that it was in, and a stopped run
// does not return through mcpp at all: a long run of the host would run out of files.
extern "C" FILE* mcpp_open_file(const char* path, const char* mode)
{
    if (current)
        goOn();
    FILE* file = std::fopen(path, mode);
    if (file && current)
        current->openFiles.push_back(file);
    return file;
}

extern "C" int mcpp_close_file(FILE* file)
{
    if (current)
        std::erase(current->openFiles, file);
    return std::fclose(file);
}

// mcpp looks a macro up by comparing its name, over the length of that name, with names that may be shorter. The
// first difference decides before the end of the shorter, and no byte after it is read.
extern "C" int mcpp_compare(const void* left, const void* right, size_t size)
{
    const auto* a = static_cast<const unsigned char*>(left);
    const auto* b = static_cast<const unsigned char*>(right);
    const auto [end, other] = std::mismatch(a, a + size, b);
    return end == a + size ? 0 : int(*end) - int(*other);
}

namespace rsl {

namespace {

std::mutex turns;

} // namespace

PreprocessorTurn::PreprocessorTurn()
{
    turns.lock();
}

PreprocessorTurn::~PreprocessorTurn()
{
    turns.unlock();
}

PreprocessorRun runPreprocessor(const QByteArrayList& arguments, std::chrono::milliseconds timeLimit, qsizetype limit)
{
    const PreprocessorTurn turn;
    // Not before: a run that waited for its turn would have less time.
    const QDeadlineTimer deadline(timeLimit);

    QByteArrayList words{"mcpp"};
    words += arguments;
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    Run run{.deadline = deadline, .limit = limit};
    current = &run;
    {
        // It also puts mcpp's ways of writing back.
        const PreprocessorMemory memory(goOn, stop);
        mcpp_set_out_func(putCharacter, putText, putFormatted);
        runUntilStopped(int(argv.size() - 1), argv.data());
        run.written.errors = mcpp_errors;
        for (FILE* file : run.openFiles)
            std::fclose(file);
    }
    current = nullptr;
    return run.written;
}

} // namespace rsl
