/*
 * Exercises folder making, file copying, wildcard search, the standard folders and the binary
 * reader, mostly on real files below the home folder. The tests check what is left on disk as well
 * as the returned value. The exact listing after the copies holds only if the home folder starts
 * out empty for that test.
 */
#include "support/Files.h"
#include "common/BinaryStream.h"
#include "common/FileHelpers.h"
#include "common/FileSearch.h"
#include "common/StandardFolders.h"
#include "kvcore/KvApp.h"
#include "support/Printers.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(MakePath, MakesTheFolderAskedForOrFails)
{
    // A backslash separates folders just as a slash does, and the slash at the end adds nothing,
    // so this makes a/b/c.
    EXPECT_TRUE(makePath(homeFile("a/b\\c/")));
    EXPECT_TRUE(QFileInfo(homeFile("a/b/c")).isDir());

    // 50 names of 25 characters, with their slashes, make a path of more than 1300 characters,
    // while no single name is long.
    const QString longPath = homeFile(QString("a_rather_long_folder_name/").repeated(50) + "end");
    EXPECT_TRUE(makePath(longPath));
    EXPECT_TRUE(QFileInfo(longPath).isDir());

    putFile(homeFile("file"), "");
    // A plain file stands where a folder is needed, so the path cannot be made.
    EXPECT_FALSE(makePath(homeFile("file/below")));
    EXPECT_FALSE(makePath(""));

    // A folder that still holds something is refused: a/b contains c, while c is empty and goes.
    EXPECT_FALSE(removeDirectory(homeFile("a/b")));
    EXPECT_TRUE(removeDirectory(homeFile("a/b/c")));
}

TEST(CopyFile, NeverLosesTheTarget)
{
    const QString source = homeFile("source");
    const QString target = homeFile("target");
    putFile(source, "new content");
    putFile(target, "old");

    // With true as the last argument an existing target makes the copy fail; with false it is
    // replaced.
    EXPECT_FALSE(copyFile(source, target, true));
    EXPECT_FALSE(copyFile(homeFile("missing"), target, false));
    // The temporary lives until the end of the whole expression, so it is in force during the copy
    // and gone on the next line.
    const bool copiedOntoFullDisk = (FullDisk(4), copyFile(source, target, false));
    EXPECT_FALSE(copiedOntoFullDisk);
    EXPECT_TRUE(copyFile(target, target, false));
    EXPECT_EQ(fileContent(target), "old");

    EXPECT_TRUE(copyFile(source, target, false));
    EXPECT_EQ(fileContent(target), "new content");
    // No helper file may stay behind, neither from the copies that failed nor from the one that
    // succeeded.
    EXPECT_EQ(listFiles(QDir::homePath(), "*.*"), QStringList({"source", "target"}));
}

TEST(FileSearch, FiltersByAttributeAndSortsByName)
{
    // The last path makes sub.kvb a folder, whose name matches the same wildcard as the files do.
    for (const char* name : {"d/b.kvb", "d/A.kvb", "d/plain", "d/.hidden.kvb", "d/sub.kvb/inner"})
        putFile(homeFile(name), "12345");
    const auto search = [](const QString& wildcard, FileAttributes attributes) {
        QStringList names;
        FileSearchRecord record;
        for (int status = findFirstFile(homeFile("d/" + wildcard), attributes, record); status == 0;
             status = findNextFile(record))
            names << record.name;
        return names;
    };
    // Asking for an attribute adds to the plain files, it does not narrow them down. "*.*" also
    // takes a name without a dot, and the hidden file stays out until it is asked for.
    EXPECT_EQ(search("*.*", FileAttribute::Directory), QStringList({"A.kvb", "b.kvb", "plain", "sub.kvb"}));
    EXPECT_EQ(search("*.kvb", FileAttribute::Archive), QStringList({"A.kvb", "b.kvb"}));
    EXPECT_EQ(search("*.kvb", FileAttribute::Hidden), QStringList({".hidden.kvb", "A.kvb", "b.kvb"}));
    EXPECT_EQ(search("*.none", FileAttribute::Archive), QStringList());

    FileSearchRecord record;
    ASSERT_EQ(findFirstFile(homeFile("d/plain"), {}, record), 0);
    EXPECT_EQ(record.size, 5U);
    EXPECT_EQ(int(record.attributes), 0x20);
    // The year is kept above the low nine bits and counts from 1980: for 2024 the division gives
    // 44.
    EXPECT_EQ(1980 + record.date / 512, QFileInfo(homeFile("d/plain")).lastModified().date().year());
}

TEST(FileSearch, FollowsLinksButNotRoundALoop)
{
    makePath(homeFile("top/a"));
    makePath(homeFile("top/b"));
    ASSERT_TRUE(QFile::link(homeFile("top/b"), homeFile("top/a/toB")));
    ASSERT_TRUE(QFile::link(homeFile("top/a"), homeFile("top/b/toA")));
    // This link leads up to a folder that contains its own, while the two before it lead from a to
    // b and back.
    ASSERT_TRUE(QFile::link(homeFile("top"), homeFile("top/a/up")));

    EXPECT_EQ(listSubdirectories(homeFile("top/a")), QStringList{"toB"});
    // Through toB the search stands in b, whose link toA leads back to a, which the path has
    // already passed.
    EXPECT_EQ(listSubdirectories(homeFile("top/a/toB")), QStringList());
}

TEST(StandardFolders, BranchOffTheHostsFolders)
{
    const QString sources = kvApp->getAppDataPath() + "/Tinctor/Shaders/Src/";
    EXPECT_TRUE(sources.startsWith(QDir::homePath()));
    EXPECT_EQ(getShaderSourcePath(ShaderDefinitionType::Imager), sources + "Imager");
    EXPECT_EQ(getShaderSourcePath(ShaderDefinitionType::Folder), sources);
    // A value outside the enumeration gets the same folder as Folder does, with its slash at the
    // end.
    EXPECT_EQ(getShaderSourcePath(ShaderDefinitionType{-3}), sources);
    EXPECT_EQ(getShaderPresetsPath("Light"), kvApp->getDocumentsPath() + "/content/Shader Presets/Tinctor/Light");
}

TEST(BinaryStream, ReadsOddStringLengthsAsEmptyOrAsFarAsTheyGo)
{
    Bytes bytes;
    // The lengths -1 and 70000 give empty strings and skip no bytes, since the next length is read
    // right behind them. 65536 is still read in full.
    bytes << -1 << 70000 << 65536;
    bytes.append(65536, 'x');
    bytes << 3;
    // Three bytes are consumed, but the text ends at the zero byte, which leaves "a".
    bytes.append("a\0b", 3);
    // The length promises 100 bytes and 5 follow, so the reader returns those and remembers that
    // it was cut short.
    bytes << 100;
    bytes.append("\xA7 end");

    BinaryReader reader(bytes);
    for (const QString& expected : {QString(), QString(), QString(65536, 'x'), QString("a"), QString("§ end")})
        EXPECT_EQ(reader.readStreamString(), expected);
    EXPECT_TRUE(reader.wasCutShort());
    EXPECT_EQ(reader.readInt(), 0);
}
