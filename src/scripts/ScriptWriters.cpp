/*
 * Builds the text of the support scripts from templates and writes each one as an .hvs file. A
 * writer gathers its own placeholders, has filled put the caller's and then its own into the
 * template, and ends in writeScript, which makes the folder before the file. Preset scripts go
 * below the presets path and the others below the support path, in the shader's relative folder
 * plus the sub-folder. The functions keep no state between calls.
 */
#include "scripts/ScriptWriters.h"

#include "common/FileHelpers.h"
#include "common/StandardFolders.h"
#include "common/Text.h"
#include "definitions/KvShaderDefinition.h"
#include "definitions/Roots.h"
#include "kvcore/KvFileIO.h"
#include "scripts/PropertyScript.h"

namespace {

QString relativeFolder(const KvShaderDefinition& definition, const QString& subFolder)
{
    const QString folder = definition.getRelativeFolderPath();
    return subFolder.isEmpty() ? folder : folder + '/' + subFolder;
}

Placeholder nameValue(const QString& name)
{
    return {"%NAME%", escapeForTemplate(name)};
}

Placeholder dirValue(const KvShaderDefinition& definition, const QString& subFolder)
{
    // The path has no extension: folder "Tinctor/Volume", sub-folder "Global/Interior" and name
    // "Fog" give "Tinctor/Volume/Global/Interior/Fog".
    return {"%DIR%", escapeForTemplate(relativeFolder(definition, subFolder) + '/' + definition.getName())};
}

Placeholder shaderValue(const QString& folder, const QString& installedShaderPath)
{
    // Only the base name of the installed path counts; its folder gives way to the one passed in.
    return {"%SHADER%", escapeForTemplate(folder + '/' + KvFileIO::getBaseFileName(installedShaderPath))};
}

Placeholder passesValue(const CompiledNetwork& network)
{
    const TRootBlock* root = network.blocks.findRoot(network.definition.getRootType());
    // Without a root of the definition's type the token is replaced by nothing, so it does not
    // stay behind in the script.
    return {"%PASSES%", root ? passStatements(root->blockFlags).join(QString()) : QString()};
}

/// The caller's placeholders go first, so their values may use the writer's own.
QString filled(ScriptTemplate which, const Placeholders& callers, const Placeholders& own)
{
    // The tokens are replaced one after another in the same text, so a value may hold a token that
    // comes later, even within one list. This is why names pass through escapeForTemplate: a
    // shader named "%PASSES%" would otherwise be filled in itself.
    QString text = scriptTemplate(which);
    for (const Placeholders* placeholders : {&callers, &own})
        for (const auto& [token, value] : *placeholders)
            replaceToken(text, token, value);
    return text;
}

bool writeScript(const QString& folder, const QString& baseName, const QString& text)
{
    // When the folder cannot be made, the file is not tried. Latin-1 can hold characters only up
    // to U+00FF.
    return makePath(folder) && writeFile(folder + '/' + baseName + ".hvs", text.toLatin1());
}

bool writeSupportScript(const KvShaderDefinition& definition, const QString& subFolder, const QString& baseName,
                        const QString& text)
{
    return writeScript(getSupportPath() + '/' + relativeFolder(definition, subFolder), baseName, text);
}

} // namespace

QString escapeForTemplate(const QString& name)
{
    // These two come after escapeForScript, which could otherwise escape their backslashes again.
    // "50%=A" ends as "50\x25\x3dA".
    return escapeForScript(name).replace('%', "\\x25").replace('=', "\\x3d");
}

Placeholder shaderPlaceholder(const KvShaderDefinition& definition, const QString& installedShaderPath)
{
    // Leaves out any sub-folder, unlike the value that writeDefinitionScript makes. Passed as a
    // caller's placeholder, this one wins, since it is replaced first.
    return shaderValue(definition.getRelativeFolderPath(), installedShaderPath);
}

QStringList passStatements(TRenderPasses passes)
{
    const QString inShadowPass = "oShader.setActiveInShadowPass( true );";
    // Beauty decides first: with Shadow it gives true, alone it gives false. Shadow alone needs
    // both statements, and neither flag gives an empty list.
    if (passes.testFlag(TRenderPass::Beauty))
        return {passes.testFlag(TRenderPass::Shadow) ? inShadowPass : "oShader.setActiveInShadowPass( false );"};
    if (passes.testFlag(TRenderPass::Shadow))
        return {inShadowPass, "oShader.setOnlyInShadowPass( true );"};
    return {};
}

bool writePresetScript(const CompiledNetwork& network, ScriptTemplate which, const QString& subFolder,
                       const Placeholders& placeholders)
{
    const KvShaderDefinition& definition = network.definition;
    const QString name = definition.getName();
    const QString folder = getShaderPresetsPath(relativeFolder(definition, subFolder));
    const Placeholders own = {nameValue(name), dirValue(definition, subFolder), passesValue(network)};
    if (!writeScript(folder, name, filled(which, placeholders, own)))
        return false;

    const QByteArray& thumbnail = definition.getThumbnailData();
    // Having no thumbnail counts as success, and a .png already in the folder is then left as it
    // is.
    return thumbnail.isEmpty() || writeFile(folder + '/' + name + ".png", thumbnail);
}

bool writeDefinitionScript(const CompiledNetwork& network, const QString& installedShaderPath, ScriptTemplate which,
                           const QString& subFolder, const Placeholders& placeholders)
{
    const KvShaderDefinition& definition = network.definition;
    Placeholders own = {nameValue(definition.getName())};
    // Without an installed shader, "%SHADER%" and "%DIR%" stay in the text unless the caller
    // supplies them.
    if (!installedShaderPath.isEmpty()) {
        own.push_back(shaderValue(relativeFolder(definition, subFolder), installedShaderPath));
        own.push_back(dirValue(definition, subFolder));
    }
    own.push_back(passesValue(network));
    return writeSupportScript(definition, subFolder, definition.getName() + "Def", filled(which, placeholders, own));
}

bool writeParametersScript(const CompiledNetwork& network, ScriptTemplate which, const QString& propertyPrefix,
                           const QString& subFolder, const Placeholders& placeholders)
{
    const KvShaderDefinition& definition = network.definition;
    // "%PARAMETERS%" stands last, so no other token is looked for in the generated property text.
    const Placeholders own = {
        nameValue(definition.getName()),
        {"%PARAMETERS%", buildPropertyScript(network.blocks, definition.getRootType(), propertyPrefix)}};
    return writeSupportScript(definition, subFolder, definition.getName() + "Params", filled(which, placeholders, own));
}

bool writeAttributesScript(const CompiledNetwork& network, ScriptTemplate which, TRootType rootType,
                           const QString& subFolder, const Placeholders& placeholders)
{
    const QString name = network.definition.getName();
    // The render-time script is added after the filling, so anything in it that looks like a token
    // stays as written.
    const QString text = filled(which, placeholders, {nameValue(name)}) + getRenderTimeScript(network.blocks, rootType);
    return writeSupportScript(network.definition, subFolder, name + "Attribs", text);
}

bool writeSurfacePartScripts(const CompiledNetwork& network, TRootType partType, const QString& partName,
                             ScriptTemplate attributesTemplate)
{
    // Using partName instead of the definition's name keeps these files apart from the shader's
    // own "Params" and "Attribs" files in the same folder.
    const Placeholders own = {nameValue(partName), {"%PARAMETERS%", buildPropertyScript(network.blocks, partType)}};
    const QString attributes =
        filled(attributesTemplate, {}, {nameValue(partName)}) + getRenderTimeScript(network.blocks, partType);
    return writeSupportScript(network.definition, {}, partName + "Params", filled(ScriptTemplate::T_PARAM, {}, own)) &&
           writeSupportScript(network.definition, {}, partName + "Attribs", attributes);
}
