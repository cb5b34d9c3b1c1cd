/*
 * Every kind of save is broken off at several file sizes, once by a write that fails and once by
 * killing the process, and each file must then hold its old or its new content in full. A table of
 * functions stores the same thing in two editions under the same names. The fixture records the
 * files of both editions, leaves the old one in place, and the tests put it back before each new
 * attempt.
 */
#include "blocks/TUserBlock.h"
#include "catalog/CatalogTree.h"
#include "common/FileHelpers.h"
#include "common/StandardFolders.h"
#include "compile/Compile.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageIO.h"
#include "renderer/texture/TextureMap.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/SampleShaders.h"

#include <QDirIterator>
#include <gmock/gmock.h>

#include <csignal>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Edition { Old, New };

/// Something that the program stores, in either of two editions.
struct Save {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing, which
    // also lets the table be constexpr.
    bool (*store)(Edition);
};

QString textOf(Edition edition)
{
    // The texts differ in length as well as in content, so a mixture of both editions cannot pass
    // for either.
    return edition == Edition::Old ? "1" : "0.125 + 0.25";
}

QImage pictureOf(Edition edition)
{
    QImage picture(edition == Edition::Old ? QSize(8, 4) : QSize(64, 32), QImage::Format_RGB32);
    picture.fill(edition == Edition::Old ? Qt::red : Qt::blue);
    return picture;
}

template <class Store>
bool withShader(Edition edition, Store store)
{
    TestCatalog catalog;
    KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, "Oak");
    TShaderOutput* gain = addUserParameter(shader, "gain", TDataType::Float, textOf(edition));
    driveRoot(shader, TRootType::Surface, gain, "%1% * " + textOf(edition));
    // The store may be a member function wrapped by mem_fn or a free function; it runs while the
    // catalog is still alive.
    return store(shader);
}

bool compile(const KvShaderDefinition& shader)
{
    QString errors;
    return compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors);
}

bool storeUserBlock(Edition edition)
{
    const QString folder = getMacroBlocksPath();
    return makePath(folder) && TMacro(TDataType::Float, "Gain", userBlockPath(folder, "Gain"), textOf(edition)).save();
}

constexpr Save saves[] = {
    {"Network", [](Edition edition) { return withShader(edition, std::mem_fn(&KvShaderDefinition::saveNetwork)); }},
    {"Xml", [](Edition edition) { return withShader(edition, std::mem_fn(&KvShaderDefinition::writeXmlDescription)); }},
    {"Compile", [](Edition edition) { return withShader(edition, compile); }},
    {"UserBlock", storeUserBlock},
    {"Image", [](Edition edition) { return KvImageExporter("png").saveImage(homeFile("a.png"), pictureOf(edition)); }},
    {"EnvironmentMap",
     [](Edition edition) { return preview::TextureMap::saveAsEnvironment(pictureOf(edition), homeFile("a.env")); }},
};

using Files = std::map<QString, QByteArray>;

Files filesInHome()
{
    Files files;
    // Hidden files count too, so that a temporary file with a leading dot is noticed. The log is
    // left out because it grows by itself.
    for (QDirIterator file(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        if (const QString path = file.next(); path != kvApp->getLogPath())
            files[path] = fileContent(path);
    return files;
}

/// The home folder holds the old edition, and the test knows what both look like.
class InterruptedSave : public testing::TestWithParam<Save> {
protected:
    static Files filesOf(Edition edition)
    {
        EXPECT_TRUE(GetParam().store(edition));
        return filesInHome();
    }

    /// For each file, the sizes at which it is cut before its first byte, half way, and before its last.
    std::set<unsigned> cuts() const
    {
        std::set<unsigned> sizes{0};
        // A file of 100 bytes gives 0, 50 and 99. Each size is below that of the file it comes
        // from, so that file can never be written whole. Every size is then applied to the entire
        // save, not just to this file.
        for (const auto& [path, content] : newFiles)
            sizes.insert({content.size() / 2U, content.size() - 1U});
        return sizes;
    }

    void restoreOldFiles() const
    {
        // Files that are not part of the old edition stay where they are, so what a killed save
        // has left behind is still there in the next round.
        for (const auto& [path, content] : oldFiles)
            putFile(path, content);
    }

    void expectEveryFileWhole() const
    {
        const Files files = filesInHome();
        for (const auto& [path, old] : oldFiles) {
            // The compiler's own output is scratch. What renders use is the copy that is installed from it.
            if (path == getShaderSourcePath(ShaderDefinitionType::Surface) + "/Oak.rso")
                continue;
            ASSERT_TRUE(files.contains(path)) << path;
            const QByteArray& content = files.at(path);
            // A save of several files may have replaced some of them before it broke off, so old
            // and new may stand side by side, but never within one file.
            EXPECT_TRUE(content == old || content == newFiles.at(path))
                << path << " has " << content.size() << " bytes";
        }
    }

    // The order of these two members matters: the old edition is stored last and is what the home
    // folder holds when a test begins.
    const Files newFiles = filesOf(Edition::New);
    const Files oldFiles = filesOf(Edition::Old);
};

/// Runs the save in a child process that is killed in the very write which would take a file beyond that size.
bool isKilledDuring(const Save& save, unsigned size)
{
    const pid_t child = fork();
    if (child == 0) {
        const FullDisk disk(size);
        // The system sends SIGXFSZ for a write beyond the size limit. Turning it into SIGKILL,
        // which cannot be caught, ends the process without any tidying up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        // _exit skips the exit handlers and buffers that the child has inherited from the test
        // process. A save that ends by itself, well or badly, is not taken for a killed one.
        _exit(save.store(Edition::New) ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace

TEST_P(InterruptedSave, AFullDiskFailsItAndLeavesEveryFileWhole)
{
    // If both editions looked the same, the check for whole files would prove nothing.
    ASSERT_NE(oldFiles, newFiles);
    for (const unsigned size : cuts()) {
        restoreOldFiles();
        // The temporary lives until the end of this full expression, so the limit covers the save
        // but not the checks after it.
        const bool stored = (FullDisk(size), GetParam().store(Edition::New));

        SCOPED_TRACE(testing::Message() << "with room for " << size << " bytes");
        EXPECT_FALSE(stored);
        expectEveryFileWhole();
        for (const auto& [path, content] : filesInHome())
            EXPECT_TRUE(oldFiles.contains(path)) << path << " was left behind";
    }
}

TEST_P(InterruptedSave, AKillLeavesEveryFileWholeAndTheNextSaveSucceeds)
{
    // Counts the user blocks and the shaders or categories directly below the first root, so a
    // half-written file that is taken for one of them raises the number.
    const auto loadedCount = [] {
        TUserBlockList library;
        reloadUserBlocks(library);
        return library.size() + loadTypeRoots().front()->getNumChildren();
    };
    const size_t loadedBefore = loadedCount();
    for (const unsigned size : cuts()) {
        SCOPED_TRACE(testing::Message() << "after " << size << " bytes");
        restoreOldFiles();
        ASSERT_TRUE(isKilledDuring(GetParam(), size));
        expectEveryFileWhole();
        EXPECT_EQ(loadedCount(), loadedBefore) << "What the save had begun shows up.";
    }
    // Leftovers of the killed saves may still be there, hence a subset and not equality. The
    // comparison needs sorted ranges, which the maps provide.
    EXPECT_TRUE(std::ranges::includes(filesOf(Edition::New), newFiles));
}

INSTANTIATE_TEST_SUITE_P(Saves, InterruptedSave, testing::ValuesIn(saves),
                         [](const auto& info) { return info.param.name; });
