#include "common/StandardFolders.h"

#include "common/CodeTable.h"
#include "kvcore/KvApp.h"
#include "kvcore/KvContentMgr.h"

QString shaderTypeFolder(ShaderDefinitionType type)
{
    static constexpr std::array shaderTypeFolders{"", "Surface", "Light", "Displacement", "Volume", "", "", "Imager"};
    return entryFor(shaderTypeFolders, type);
}

QString getDataPath()
{
    return kvApp->getAppDataPath() + "/Tinctor";
}

QString getShaderSourcePath(ShaderDefinitionType type)
{
    return getDataPath() + "/Shaders/Src/" + shaderTypeFolder(type);
}

QString getMacroBlocksPath()
{
    return getDataPath() + "/Blocks/Macros";
}

QString getFunctionBlocksPath()
{
    return getDataPath() + "/Blocks/Functions";
}

QString getContentPath()
{
    QString preferred = kvApp->getDocumentsPath() + "/content";
    const KvContentMgr* content = kvApp->getContentMgr();
    for (int i = 0; i < content->getNumContentDirectories(); ++i)
        if (content->getContentDirectoryPath(i) == preferred)
            return preferred;
    return content->getContentDirectoryPath(0);
}

QString getSupportPath()
{
    return kvApp->getGeneratedScriptsPath() + "/support/Tinctor";
}

QString getShaderPresetsPath(const QString& relativePath)
{
    return getContentPath() + "/Shader Presets/Tinctor/" + relativePath;
}
