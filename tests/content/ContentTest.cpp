/*
 * Checks the resources embedded in the program and the installers that write them to the data and
 * support folders. For most install tests a helper replaces the content of each example by its
 * resource name, so a file on disk tells where it came from. The installers' flag decides whether
 * existing files are replaced, and their result whether everything went well.
 */
#include "common/StandardFolders.h"
#include "content/Installers.h"
#include "content/Resources.h"
#include "content/ScriptTemplates.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

/// While this lives, every example's resource holds just its own name, or nothing at all for `missing`.
class NamesAsExamples {
public:
    explicit NamesAsExamples(const QString& missing = {})
    {
        for (const ExampleFile& file : exampleFiles()) {
            // The shipped content has to be saved before the next registration, which replaces it.
            m_shipped[file.resourceName] = findResource(file.resourceName).value_or(EmbeddedResource());
            const EmbeddedResource name{file.resourceName, static_cast<int>(qstrlen(file.resourceName))};
            registerResource(file.resourceName, "RCDATA", missing == file.resourceName ? EmbeddedResource() : name);
        }
    }

    // The registry outlives this object, so the shipped content must return for the tests that
    // follow.
    ~NamesAsExamples()
    {
        for (const auto& [name, resource] : m_shipped)
            registerResource(name, "RCDATA", resource);
    }

private:
    std::map<QString, EmbeddedResource> m_shipped;
};

QString dataFile(const QString& path)
{
    return getDataPath() + '/' + path;
}

const QString firstExample = "Blocks/Functions/kvClamp.kvb";
const QString checker = "Shaders/Src/Surface/RenderMan Companion/Checker.kvs";
const QString lastExample = "Shaders/Src/Imager/RiSpec/Simple/RI_Background_Simple.kvs";

} // namespace

TEST(Resources, AreFoundByTheirExactNameAndType)
{
    EXPECT_TRUE(findResource("T_SURFACE", "RCDATA"));
    EXPECT_FALSE(findResource("t_surface", "RCDATA"));
    EXPECT_FALSE(findResource("T_SURFACE", "TEXT"));

    QString text = "kept";
    EXPECT_FALSE(loadEmbeddedText(text, "T_NOTHING"));
    // A failed load leaves the caller's text as it was.
    EXPECT_EQ(text, "kept");

    registerResource("GREETING", "RCDATA", {"first", 5});
    // The second registration replaces the first. Its size of 6 counts four letters, CR and LF, so
    // "and more" is cut off. The bytes are single-byte characters, and the line end is kept as it
    // is.
    registerResource("GREETING", "RCDATA", {"gr\xfc\xdf\r\nand more", 6});
    EXPECT_TRUE(loadEmbeddedText(text, "GREETING"));
    EXPECT_EQ(text, "grüß\r\n");
}

TEST(ScriptTemplates, EachSlotHoldsTheFileOfItsName)
{
    loadScriptTemplates();

    for (int i = 0; i <= static_cast<int>(ScriptTemplate::T_CAMERA_RESET); ++i)
        EXPECT_TRUE(scriptTemplate(static_cast<ScriptTemplate>(i)).startsWith("// Halvane version 3.0")) << i;
    // All templates begin alike, so the loop above cannot notice two that are swapped. These
    // samples compare the whole text.
    const std::pair<ScriptTemplate, const char*> samples[] = {{ScriptTemplate::T_PARAM, "T_PARAM"},
                                                              {ScriptTemplate::T_LIGHT, "T_LIGHT"},
                                                              {ScriptTemplate::T_IMAGER_ATTR, "T_IMAGER_ATTR"}};
    for (const auto& [slot, name] : samples)
        EXPECT_EQ(scriptTemplate(slot).toLatin1(), findResource(name)->bytes());
}

TEST(Installers, WriteWhatIsMissingAndReplaceOnlyWhenTold)
{
    const NamesAsExamples examples;
    ASSERT_TRUE(installExampleFiles(false));
    ASSERT_TRUE(installDefaultScripts(false));
    ASSERT_EQ(exampleFiles().size(), 42);
    for (const ExampleFile& file : exampleFiles())
        EXPECT_EQ(fileContent(dataFile(file.folder) + '/' + file.fileName), file.resourceName);
    const QString script = getSupportPath() + "/kvdefaultSurf.hvs";
    EXPECT_EQ(fileContent(script), findResource("KVDEFAULTSURF")->bytes());

    // Two files are edited and one is removed. Without the flag only the removed one may be
    // written again.
    putFile(dataFile(checker), "edited");
    putFile(script, "edited");
    QFile::remove(dataFile(firstExample));
    EXPECT_TRUE(installExampleFiles(false));
    EXPECT_TRUE(installDefaultScripts(false));
    EXPECT_EQ(fileContent(dataFile(checker)), "edited");
    EXPECT_EQ(fileContent(dataFile(firstExample)), "KVCLAMP_FUNC");

    EXPECT_TRUE(installExampleFiles(true));
    EXPECT_EQ(fileContent(dataFile(checker)), "RMC_CHECKER");
    // The two installers are independent: replacing the examples leaves the edited script alone.
    EXPECT_EQ(fileContent(script), "edited");
    EXPECT_TRUE(installDefaultScripts(true));
    EXPECT_EQ(fileContent(script), findResource("KVDEFAULTSURF")->bytes());
}

TEST(Installers, GoOnAfterAFileThatFails)
{
    // Two separate failures: an empty resource for the checker, and a file that blocks the
    // `Blocks` folder. The result is false, but the remaining examples must still arrive.
    const NamesAsExamples examples("RMC_CHECKER");
    putFile(dataFile("Blocks"), "a file where a folder belongs");

    EXPECT_FALSE(installExampleFiles(true));
    // The empty resource must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(dataFile(checker)));
    EXPECT_EQ(fileContent(dataFile(lastExample)), "RI_BACKGROUND_SIMPLE");
}

TEST(Installers, KeepTheOldFileWhenTheDiskIsFull)
{
    const QString script = getSupportPath() + "/kvdefaultDef.hvs";
    putFile(script, "old");
    {
        // Writing fails after the old file has been found, and its content must survive even
        // though replacing was asked for.
        const FullDisk disk(16);
        EXPECT_FALSE(installSupportScript("kvdefaultDef.hvs", "KVDEFAULTDEF", true));
    }
    EXPECT_EQ(fileContent(script), "old");
}
