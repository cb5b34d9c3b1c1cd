/*
 * Checks the rslc and shaderinfo tools and the library functions behind them: compiling a file,
 * loading the result and running the preprocessor. Tests write sources below homeFile, then either
 * start a tool as a process with runTool or call rsl::compileFile and rsl::runPreprocessor in this
 * process. The preprocessor tests depend on that difference: they compare runs in one process with
 * fresh ones, and watch its heap and open files to see that a run leaves nothing behind. Others
 * cover the place an error is reported at, the limits on time and size, and failed or damaged
 * output.
 */
#include "rsl/PreprocessorLibrary.h"
#include "rsl/ShaderFiles.h"

#include "kvcore/KvApp.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/TemporaryHome.h"

#include <QProcess>

#include <future>
#include <malloc.h>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

Outcome runTool(const QString& tool, const QStringList& arguments)
{
    // Under the sanitizers, the tools are built with them too.
    const QString suppressions = homeFile("leaks.txt");
    // The file is written anew for each run, before the process starts, because the sanitizer
    // reads it by the path in LSAN_OPTIONS.
    putFile(suppressions, leakSuppressions);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // print_suppressions=0 keeps the list of matched suppressions out of the error stream, which
    // tests compare in full. The quotes let the path hold characters that would otherwise end the
    // option.
    environment.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions='" + suppressions + "'");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(kvApp->getHomePath() + "/bin/" + tool, arguments);
    // Waits for at most Qt's default of 30 seconds, so a tool that hangs fails the test instead of
    // stopping the suite.
    EXPECT_TRUE(process.waitForFinished());
    // After a crash the exit code means nothing, so a normal exit is checked before it is used.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::string errorsOfFile(const QByteArray& source)
{
    // The same name is written over for each source, so a test can call this as often as it likes.
    putFile(homeFile("a.sl"), source);
    rsl::Diagnostics diagnostics;
    EXPECT_FALSE(rsl::compileFile(homeFile("a.sl"), homeFile("a.rso"), diagnostics));
    // Cuts the folder out of the messages, wherever it occurs, so that expected texts can say
    // "a.sl" or "lib/bad.h" without knowing where the home is.
    return QString::fromStdString(rsl::format(diagnostics))
        .remove(QFileInfo(homeFile("a.sl")).path() + '/')
        .toStdString();
}

} // namespace

TEST(Tools, CompileAShaderAndListItsParameters)
{
    // The folder has a space and letters outside ASCII, and the name has a second dot: only the
    // last suffix is replaced, which makes v1.2.rso and not v1.rso.
    const QString source = homeFile("my shädérs/v1.2.sl");
    // The comment must be gone from the macro's value. Its lone apostrophe would otherwise open a
    // character literal wherever HALF is used.
    putFile(homeFile("headers/values.h"), "#define HALF 0.5 // it's a comment\n");
    // The lines end in CR LF, and LIT chooses between the words light and surface, so the type of
    // the shader shows whether -DLIT arrived.
    putFile(source, "#include \"values.h\"\r\n#pragma nolint\r\n"
                    "#ifdef LIT\r\nlight\r\n#else\r\nsurface\r\n#endif\r\n"
                    R"(lamp(float Kd = HALF; output varying float occ = -1 / 4; color tint = color "hsv" (0, 0.75, 1);
                        point to = point "shader" (0, 0, 1); normal up = (0, 1, 0); string name = "a \"b\"";
                        matrix m = 2; color pair[2] = {0, 1};) {})");

    const Outcome compiled = runTool("rslc", {"-DLIT", "-I" + homeFile("headers"), source});
    EXPECT_EQ(compiled.exitCode, 0);
    EXPECT_EQ(compiled.output + compiled.errors, "");

    const Outcome info = runTool("shaderinfo", {homeFile("my shädérs/v1.2.rso")});
    EXPECT_EQ(info.exitCode, 0);
    // The defaults are printed as computed values: -1 / 4 is a float division, the hsv colour
    // appears in rgb, and matrix m = 2 has 2 on its whole diagonal, the last element included.
    // Values typed with a space show its name, "shader" where the source gave it and "current"
    // where it did not.
    EXPECT_EQ(info.output, R"info(light "lamp"
    "Kd" "parameter uniform float"
        Default value: 0.5
    "occ" "output parameter varying float"
        Default value: -0.25
    "tint" "parameter uniform color"
        Default value: "rgb" [1 0.25 0.25]
    "to" "parameter uniform point"
        Default value: "shader" [0 0 1]
    "up" "parameter uniform normal"
        Default value: "current" [0 1 0]
    "name" "parameter uniform string"
        Default value: "a \"b\""
    "m" "parameter uniform matrix"
        Default value: matrix(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2)
    "pair" "parameter uniform color[2]"
        Default value: {color(0, 0, 0), color(1, 1, 1)}
)info");
}

TEST(Tools, AFailedCompileLeavesNoOutput)
{
    const QString source = homeFile("a.sl");
    const QString output = homeFile("other.rso");
    putFile(source, "surface a() {}");
    // A good compile first puts a file in place, so the failure below has to remove an old result
    // and not merely write none.
    ASSERT_EQ(runTool("rslc", {"-o", output, source}).exitCode, 0);
    ASSERT_TRUE(QFile::exists(output));

    putFile(source, "surface a() {\nCi = x; }");
    const Outcome failed = runTool("rslc", {"-o", output, source});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.errors, source.toStdString() + ":2: error: unknown variable 'x'\n");
    EXPECT_FALSE(QFile::exists(output));

    // With the output equal to the input the tool must refuse before it removes or opens the
    // output, or the source would be lost.
    EXPECT_EQ(runTool("rslc", {"-o", source, source}).exitCode, 1);
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_THAT(runTool("rslc", {homeFile("none.sl")}).errors, HasSubstr("cannot read"));
    EXPECT_THAT(runTool("rslc", {}).errors, HasSubstr("usage"));
    // The output was removed by the failed compile, so this also shows that shaderinfo fails on a
    // file that is not there.
    EXPECT_EQ(runTool("shaderinfo", {output}).exitCode, 1);
}

TEST(ShaderFiles, ErrorsNameTheLineThatTheUserWrote)
{
    // The macro spans two lines and the header ends in blank ones, both of which could shift the
    // line count of the file that includes it.
    putFile(homeFile("lib/good.h"), "#define TWICE(x) \\\n  (2 * (x))\n\n\n");
    putFile(homeFile("lib/bad.h"), "#include \"worse.h\"\nfloat f() { return x; }\n");
    putFile(homeFile("lib/worse.h"), "float g() { return y; }\n");
    EXPECT_EQ(errorsOfFile("#include \"lib/good.h\"\n/* two\nlines */\n#if 0\n" + QByteArray(30, '\n') +
                           "#endif\nsurface a() {\nCi = TWICE(\n1);\nOi = x;\n}"),
              "a.sl:39: error: unknown variable 'x'\n");
    // Each error names its own header and line. The inner header comes first since its text is
    // included first, and compilation goes on past the first error.
    EXPECT_EQ(errorsOfFile("#include \"lib/bad.h\"\nsurface a() {}"),
              "lib/worse.h:1: error: unknown variable 'y'\nlib/bad.h:2: error: unknown variable 'x'\n");
    // With the marks that editors put before and after a text.
    EXPECT_EQ(errorsOfFile("\xEF\xBB\xBF#define X y\r\nsurface a() { Ci = X; }\r\n\x1A"),
              "a.sl:2: error: unknown variable 'y'\n");
    EXPECT_EQ(errorsOfFile("\n#include \"lib/none.h\"\nsurface a() {}"),
              "a.sl:2: error: Can't open include file \"lib/none.h\"\n");
}

TEST(ShaderFiles, ThePreprocessorCannotBeKeptBusy)
{
    constexpr int levels = 40;
    // Each header includes the next one twice, so the last would be read 2 to the power of 40
    // times. Its 40 kB of text makes the output pass a limit long before that.
    for (int i = 0; i < levels; ++i)
        putFile(homeFile(QString("%1.h").arg(i)), QString("#include \"%1.h\"\n").arg(i + 1).repeated(2).toLatin1());
    putFile(homeFile(QString("%1.h").arg(levels)), QByteArray("float x;").repeated(500).append('\n').repeated(10));
    EXPECT_THAT(errorsOfFile("#include \"0.h\"\n"), HasSubstr("expand without end"));
}

TEST(ShaderFiles, ThePreprocessorForgetsEachRunInTheNext)
{
    putFile(homeFile("headers/values.h"), "#define HALF 0.5\n");
    putFile(homeFile("a.sl"),
            "#include <values.h>\n#ifdef LIT\nlight\n#else\nsurface\n#endif\nlamp(float k = HALF) {}");
    // Gives the type of the compiled shader, or nothing when the compile fails. The type tells
    // whether LIT was defined during that run.
    const auto typeOf = [](const rsl::PreprocessorOptions& options) -> std::optional<rsl::ShaderType> {
        rsl::Diagnostics diagnostics;
        QString error;
        if (!rsl::compileFile(homeFile("a.sl"), homeFile("a.rso"), diagnostics, options))
            return std::nullopt;
        return rsl::loadProgram(homeFile("a.rso"), error)->type();
    };
    const QStringList headers{homeFile("headers")};
    EXPECT_EQ(typeOf({{"LIT"}, headers}), rsl::ShaderType::Light);
    // A LIT left over from the run before would make this a light.
    EXPECT_EQ(typeOf({{}, headers}), rsl::ShaderType::Surface);
    // A header folder left over from the run before would let <values.h> be found.
    EXPECT_EQ(typeOf({{"LIT"}, {}}), std::nullopt);
    // A run after a failed one must work as the first did.
    EXPECT_EQ(typeOf({{"LIT"}, headers}), rsl::ShaderType::Light);
}

TEST(ShaderFiles, APreprocessorErrorLeavesNoFileOpenAndNoMemoryHeld)
{
    const auto openFiles = [] {
        // QDir::System is needed to list descriptors that point at pipes or sockets rather than at
        // files. The listing opens a descriptor of its own, which is in both counts and so cancels
        // out.
        return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    };
    const auto heapInUse = [] { return mallinfo2().uordblks; };
    // The file includes itself until the nesting limit is met, so the run ends in an error with as
    // many files open as it can have.
    const auto fail = [] {
        EXPECT_EQ(errorsOfFile("#include \"a.sl\"\n"), "a.sl:1: error: More than 256 nesting of #include\n");
    };
    // One run comes before the measurement, so that what is allocated only once does not count as
    // growth.
    fail();
    const qsizetype filesBefore = openFiles();
    const size_t heapBefore = heapInUse();
    // Each such run used to keep some 100 kB.
    for (int run = 0; run < 100; ++run)
        fail();
    EXPECT_EQ(openFiles(), filesBefore);
    // At 100 kB a run, a hundred runs would add 10 MB, five times what is allowed here.
    EXPECT_LT(heapInUse(), heapBefore + 2'000'000) << heapInUse() - heapBefore;
}

TEST(ShaderFiles, APreprocessorRunHoldsNothingOnceItEnds)
{
    // A chain of 200 includes stays below the limit of 256 and finishes, while self.sl runs into
    // that limit.
    for (int i = 0; i < 200; ++i)
        putFile(homeFile(QString("chain/%1.h").arg(i)), QString("#include \"%1.h\"\n").arg(i + 1).toLatin1());
    putFile(homeFile("chain/200.h"), "#define K 1\n");
    putFile(homeFile("deep.sl"), "#include \"chain/0.h\"\nsurface a(float k = K) {}\n");
    putFile(homeFile("self.sl"), "#include \"self.sl\"\n");
    // G uses F, which is undefined and defined anew with another body fifty times, so definitions
    // are replaced while another macro refers to them.
    putFile(homeFile("macros.sl"),
            "#define F(x, y) x + y\n#define G(x) F(x, x)\n" +
                QByteArray("float v = G(G(1));\n#undef F\n#define F(x, y) x * y\n").repeated(50));
    // 2000 lines of 9 bytes make 18,000 bytes, well above the limit of 1000 that its case sets.
    putFile(homeFile("long.sl"), QByteArray("float x;\n").repeated(2000));
    // Defines and undefines 80 MB of macros, each of which mcpp reads no more once it is undefined.
    putFile(homeFile("undefined.h"), ("#define A " + QByteArray(1000, 'a') + "\n#undef A\n").repeated(100));
    putFile(homeFile("undefined.sl"), QByteArray("#include \"undefined.h\"\n").repeated(800));
    const auto path = [](const char* name) { return QFile::encodeName(homeFile(name)); };
    struct Case {
        const char* name;
        QByteArrayList arguments;
        qsizetype limit = 1 << 20;
        // finished tells whether the run came to its own end, not whether the source was good: the
        // cases with a missing file, a refused option or too deep nesting finish too.
        bool finished = true;
    };
    const Case cases[] = {
        {"nested includes", {path("deep.sl")}},
        {"too deeply nested", {path("self.sl")}},
        {"macros redefined", {path("macros.sl")}},
        {"a missing file", {path("none.sl")}},
        {"a refused option", {"-D1x", path("deep.sl")}},
        {"stopped at the limit of what it writes", {path("long.sl")}, 1000, false},
        {"stopped at the limit of what it keeps", {"-W0", path("undefined.sl")}, 1 << 20, false},
    };
    const auto openFiles = [] {
        return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    };
    const auto heapInUse = [] { return mallinfo2().uordblks; };
    // The allocator counts the small blocks that it keeps for reuse as in use, a few kilobytes.
    constexpr size_t slack = 16 << 10;
    const auto runOf = [](const Case& of) {
        // Ten seconds is meant to be ample, so that the two cases that do not finish are stopped
        // by their size limit.
        return rsl::runPreprocessor(of.arguments, std::chrono::milliseconds(10'000), of.limit);
    };
    // Every case once, then each in turn after every other: a run ends with the heap in use as it was before it, but
    // for what the allocator keeps for reuse.
    for (const Case& of : cases)
        EXPECT_EQ(runOf(of).finished, of.finished) << of.name;
    const qsizetype filesBefore = openFiles();
    const size_t heapBefore = heapInUse();
    for (int round = 0; round < 2; ++round) {
        for (const Case& of : cases) {
            // Measured before each run, so that a case which leaves memory behind is named,
            // whatever the one before it did.
            const size_t before = heapInUse();
            EXPECT_EQ(runOf(of).finished, of.finished) << of.name;
            EXPECT_LT(heapInUse(), before + slack) << of.name << ", in round " << round << ": " << heapInUse() - before;
            EXPECT_EQ(openFiles(), filesBefore) << of.name;
        }
    }
    // The sum over both rounds must fit in the slack of a single run, which finds a loss too small
    // to fail a case above.
    EXPECT_LT(heapInUse(), heapBefore + slack) << heapInUse() - heapBefore;
}

TEST(ShaderFiles, APreprocessorRunIsAsInAFreshProcess)
{
    // What each run writes and says is what it writes and says as the first of its process, whatever came before.
    putFile(homeFile("values.h"), "#define HALF 0.5\n");
    putFile(homeFile("a.sl"),
            "#include \"values.h\"\n#ifdef LIT\nlight\n#else\nsurface\n#endif\nlamp(float k = HALF) {}\n");
    putFile(homeFile("self.sl"), "#include \"self.sl\"\n");
    // __FILE__ expands to the file's own name in quotes, so the file includes itself through a
    // macro.
    putFile(homeFile("file.sl"), "#include __FILE__\n");
    putFile(homeFile("junk.sl"), "#include x __FILE__\n");
    struct Case {
        QStringList arguments;
        std::string errors;
    };
    const Case cases[] = {
        {{homeFile("a.sl")}, ""},
        {{"-DLIT", homeFile("a.sl")}, ""},
        {{"-D1x", homeFile("a.sl")}, ":1: error: Not an identifier \"1x\"\n"},
        {{homeFile("self.sl")}, ":1: error: More than 256 nesting of #include\n"},
        {{homeFile("file.sl")}, ":1: error: More than 256 nesting of #include\n"},
        {{homeFile("junk.sl")}, ":1: error: Not a header name \"x __FILE__\"\n"},
    };
    // A fresh process for each: rslc.
    std::vector<std::string> fresh;
    for (const Case& of : cases)
        fresh.push_back(runTool("rslc", of.arguments).errors);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THAT(fresh[i], testing::EndsWith(cases[i].errors)) << i;
    // The second round lets each case also follow those listed after it, not only those before.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const QStringList& arguments = cases[i].arguments;
            rsl::Diagnostics diagnostics;
            rsl::PreprocessorOptions options;
            // compileFile takes the bare definition, so the "-D" that rslc needs is cut off:
            // "-DLIT" becomes "LIT".
            if (arguments.size() > 1)
                options.defines << arguments.first().mid(2);
            (void)rsl::compileFile(arguments.last(), homeFile("a.rso"), diagnostics, options);
            EXPECT_EQ(rsl::format(diagnostics), fresh[i]) << i << ", in round " << round;
        }
    }
}

TEST(ShaderFiles, APreprocessorRunEndsByItsTimeWhileItWritesNothing)
{
    // A tree of headers that only define: 30 levels would take a day.
    constexpr int levels = 30;
    // Each level includes the next twice, which makes about a billion reads of the last header.
    // Definitions add no text of their own, so a limit on what is written cannot be relied on to
    // end the run.
    for (int i = 0; i < levels; ++i)
        putFile(homeFile(QString("tree/%1.h").arg(i)),
                QString("#define X%1 1\n#include \"%2.h\"\n#include \"%2.h\"\n").arg(i).arg(i + 1).toLatin1());
    putFile(homeFile(QString("tree/%1.h").arg(levels)), "#define LEAF 1\n");
    putFile(homeFile("tree.sl"), "#include \"tree/0.h\"\n");
    // And a single file that only defines and undefines, which opens nothing either.
    putFile(homeFile("defines.sl"), QByteArray("#define A(x) x\n#undef A\n").repeated(400'000));
    for (const char* name : {"tree.sl", "defines.sl"}) {
        // The time limit is a tenth of a second, far too short for either source.
        const rsl::PreprocessorRun run =
            rsl::runPreprocessor({QFile::encodeName(homeFile(name))}, std::chrono::milliseconds(100), 1 << 20);
        EXPECT_FALSE(run.finished) << name;
    }
}

TEST(ShaderFiles, APreprocessorErrorThatNamesNoLineIsAnError)
{
    // As rslc, which passes its options on, says it.
    putFile(homeFile("a.sl"), "surface a() {}\n");
    const Outcome refused = runTool("rslc", {"-D1x", homeFile("a.sl")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errors, homeFile("a.sl").toStdString() + ":1: error: Not an identifier \"1x\"\n");

    // A warning that the source asks for is no error.
    putFile(homeFile("a.sl"), "#pragma MCPP warning asked for\nsurface a() {}\n");
    rsl::Diagnostics diagnostics;
    EXPECT_TRUE(rsl::compileFile(homeFile("a.sl"), homeFile("a.rso"), diagnostics));
}

TEST(ShaderFiles, APreprocessorErrorIsAnErrorWhateverTheFolderIsCalled)
{
    // mcpp's messages begin with the path of the file, and a folder's name may read like the rest of a message.
    for (const QString folder : {"plain", "cat:1: warning: x", "cat:2: error: x", "cat:3: fatal error: x:4: warning"}) {
        // A search for ": error: " or ":1: warning: " from the left would stop within such a
        // folder's name and get the path, the line or the severity wrong.
        const QString source = homeFile(folder + "/a.sl");
        putFile(homeFile(folder + "/near.h"), "#error deep\n");
        // Two errors lie in the source and one in a header, with the missing include first: the
        // run has to go on after each of them.
        putFile(source, "#include \"missing.h\"\n#error boom\n#include \"near.h\"\nsurface a() {}\n");
        rsl::Diagnostics diagnostics;
        EXPECT_FALSE(rsl::compileFile(source, homeFile(folder + "/a.rso"), diagnostics)) << folder;
        QString placed;
        // Path, line and text are set apart by bars, so a message split at the wrong colon shows
        // even where the joined text would read the same.
        for (const rsl::Diagnostic& diagnostic : diagnostics)
            placed += QString("%1 | %2 | %3\n")
                          .arg(QString::fromStdString(diagnostic.path).remove(homeFile(folder) + '/'),
                               QString::number(diagnostic.line), QString::fromStdString(diagnostic.text));
        EXPECT_EQ(placed, QString("a.sl | 1 | Can't open include file \"missing.h\"\na.sl | 2 | #error boom\n"
                                  "near.h | 1 | #error deep\n"))
            << folder;
        const Outcome compiled = runTool("rslc", {source});
        EXPECT_EQ(compiled.exitCode, 1) << folder;
        EXPECT_FALSE(QFile::exists(homeFile(folder + "/a.rso"))) << folder;

        // And a warning that the source asks for is still none.
        putFile(source, "#pragma MCPP warning asked for\nsurface a() {}\n");
        // The list still holds the errors of the compile above, and the check below is for an
        // empty one.
        diagnostics.clear();
        EXPECT_TRUE(rsl::compileFile(source, homeFile(folder + "/a.rso"), diagnostics)) << folder;
        EXPECT_EQ(rsl::format(diagnostics), "") << folder;
    }
}

TEST(ShaderFiles, APathThatALineBreakWouldCutIsRefusedWithItsName)
{
    // The break is in a folder, in a folder further up, and in the file's own name. The error must
    // name the part that holds it, which here is the first section of the path.
    for (const QString path : {"Two\nLines/a.sl", "Two\nLines/Inner/a.sl", "a\nb.sl"}) {
        putFile(homeFile(path), "surface a() {}\n");
        rsl::Diagnostics diagnostics;
        EXPECT_FALSE(rsl::compileFile(homeFile(path), homeFile("a.rso"), diagnostics)) << path;
        // Ends the test when the count is wrong, since the lines below read element 0.
        ASSERT_EQ(diagnostics.size(), 1) << path;
        EXPECT_EQ(diagnostics[0].path, homeFile(path).toStdString());
        EXPECT_EQ(diagnostics[0].text, R"(the name of ")" + homeFile(path.section('/', 0, 0)).toStdString() +
                                           R"(" holds a line break, which the compiler cannot take in the path of a )"
                                           "source");
    }
}

TEST(ShaderFiles, APreprocessorRunThatWaitedForItsTurnHasAllOfItsTime)
{
    putFile(homeFile("a.sl"), "surface a() {}\n");
    const QByteArray path = QFile::encodeName(homeFile("a.sl"));
    // Constructed in place, so the turn is taken before the other thread asks for it. The optional
    // allows it to be given back before the end of the scope.
    std::optional<rsl::PreprocessorTurn> other(std::in_place);
    // launch::async makes the run start and wait at once. A deferred one would begin only at
    // get(), after the turn is free, and the test would show nothing.
    auto run = std::async(std::launch::async,
                          [&] { return rsl::runPreprocessor({path}, std::chrono::milliseconds(1000), 1000); });
    // The wait is longer than the run's limit of one second. Had its time been counted from the
    // call instead of from its turn, it would have none left.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    other.reset();
    EXPECT_TRUE(run.get().finished);
}

TEST(ShaderFiles, ThePreprocessorReadsBytesWhateverTheLocale)
{
    // In Shift JIS, the backslash would be the second byte of a character and not end the string.
    const std::optional<QByteArray> locale =
        qEnvironmentVariableIsSet("LC_ALL") ? std::optional(qgetenv("LC_ALL")) : std::nullopt;
    qputenv("LC_ALL", "ja_JP.SJIS");
    // Byte by byte, the backslash escapes the quote after it, the string has no end, and an error
    // must come. If 0x95 took the backslash as its second byte, the quote would close the string
    // and the source would be valid.
    const std::string errors = errorsOfFile("surface a() { printf(\"\x95\\\"); }\n");
    // Put back before the check, so that neither tools started later nor other tests in this
    // process run under the Japanese locale.
    if (locale)
        qputenv("LC_ALL", *locale);
    else
        qunsetenv("LC_ALL");
    EXPECT_EQ(errors, "a.sl:1: error: Unterminated string literal, skipped the line\n");
}

TEST(ShaderFiles, AFailedWriteIsAFailure)
{
    putFile(homeFile("a.sl"), "surface a() {}");
    rsl::Diagnostics diagnostics;
    {
        // The inner block limits the full disk to this one compile; the checks after it run with
        // the object gone.
        const FullDisk full(10);
        EXPECT_FALSE(rsl::compileFile(homeFile("a.sl"), homeFile("a.rso"), diagnostics));
    }
    // What was written before the failure must not stay behind, as a later load would find a file
    // cut short.
    EXPECT_FALSE(QFile::exists(homeFile("a.rso")));
    EXPECT_THAT(rsl::format(diagnostics), HasSubstr("cannot write a.rso"));
}

TEST(ShaderFiles, ADamagedShaderIsRefused)
{
    putFile(homeFile("a.sl"), "surface a(float k = 1) {}");
    rsl::Diagnostics diagnostics;
    ASSERT_TRUE(rsl::compileFile(homeFile("a.sl"), homeFile("a.rso"), diagnostics));
    const QByteArray intact = fileContent(homeFile("a.rso"));
    QString error;
    // The file loads while intact, so the refusals below come from the damage and nothing else.
    ASSERT_TRUE(rsl::loadProgram(homeFile("a.rso"), error));

    // An empty file, one that lacks its last 4 bytes, and one with a single digit changed at the
    // same length. The last can be noticed only by a check of the content, not of the size.
    for (const QByteArray& damaged : {QByteArray(), intact.chopped(4), QByteArray(intact).replace("k = 1", "k = 2")}) {
        putFile(homeFile("a.rso"), damaged);
        EXPECT_FALSE(rsl::loadProgram(homeFile("a.rso"), error));
        EXPECT_TRUE(error.contains("damaged"));
    }
    // A file that is not there gets its own message, apart from that for a damaged one.
    EXPECT_FALSE(rsl::loadProgram(homeFile("none.rso"), error));
    EXPECT_TRUE(error.contains("missing"));
}
