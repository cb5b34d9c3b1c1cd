/*
 * Copies files embedded in the module to disk: the examples below the data root, the default
 * scripts into the support folder. Two constant tables pair each target file with a resource name,
 * and the batch installers pass their table row by row to install(), which makes the folder,
 * checks for an existing file and writes the bytes that findResource() locates. The example table
 * also feeds the resource registry through exampleFiles(), so both sides use the same resource
 * names.
 */
#include "content/Installers.h"

#include "common/FileHelpers.h"
#include "common/StandardFolders.h"
#include "content/Resources.h"

#include <QFileInfo>

namespace {

// The registry gives an embedded file the resource name of the first row with the same file name
// and ignores the folder. File names must therefore be unique in the whole table, not just within
// a folder. A new row also needs its file embedded, or a fresh install of it fails.
constexpr ExampleFile exampleTable[] = {
    {"Blocks/Functions", "kvClamp.kvb", "KVCLAMP_FUNC"},
    {"Blocks/Functions", "kvColorVal.kvb", "KVCOLORVAL_FUNC"},
    {"Blocks/Functions", "kvEnvironment.kvb", "KVENVIRONMENT_FUNC"},
    {"Blocks/Functions", "kvFloatToColor.kvb", "KVFLOATTOCOLOR_FUNC"},
    {"Blocks/Functions", "kvNormal.kvb", "KVNORMAL_FUNC"},
    {"Blocks/Functions", "kvTexture.kvb", "KVTEXTURE_FUNC"},
    {"Blocks/Macros", "Skin.kvb", "PGSKIN_MACRO"},
    {"Shaders/Src/Surface", "KvSimplePlastic.kvs", "PGPLASTIC"},
    {"Shaders/Src/Surface", "KvPower.kvs", "PGPOWER"},
    {"Shaders/Src/Surface", "KvSimpleSkin.kvs", "PGSKIN"},
    {"Shaders/Src/Surface/Veldmark", "Eyeball.kvs", "QV_EYEBALL"},
    {"Shaders/Src/Surface/Veldmark", "Veined_Marble.kvs", "QV_VEINED_MARBLE"},
    {"Shaders/Src/Surface/RenderMan Companion", "Blue_Marble.kvs", "RMC_BLUE_MARBLE"},
    {"Shaders/Src/Surface/RenderMan Companion", "Blue_Marble_Mod.kvs", "RMC_BLUE_MARBLE_MOD"},
    {"Shaders/Src/Surface/RenderMan Companion", "Checker.kvs", "RMC_CHECKER"},
    {"Shaders/Src/Surface/RenderMan Companion", "Glow.kvs", "RMC_GLOW"},
    {"Shaders/Src/Surface/RiSpec", "RI_Constant.kvs", "RI_CONSTANT"},
    {"Shaders/Src/Surface/RiSpec", "RI_Matte.kvs", "RI_MATTE"},
    {"Shaders/Src/Surface/RiSpec", "RI_Metal.kvs", "RI_METAL"},
    {"Shaders/Src/Surface/RiSpec", "RI_Plastic.kvs", "RI_PLASTIC"},
    {"Shaders/Src/Surface/RiSpec", "RI_PaintedPlastic.kvs", "RI_PAINTEDPLASTIC"},
    {"Shaders/Src/Surface/RiSpec/Simple", "RI_Matte_Simple.kvs", "RI_MATTE_SIMPLE"},
    {"Shaders/Src/Surface/RiSpec/Simple", "RI_Metal_Simple.kvs", "RI_METAL_SIMPLE"},
    {"Shaders/Src/Surface/RiSpec/Simple", "RI_Plastic_Simple.kvs", "RI_PLASTIC_SIMPLE"},
    {"Shaders/Src/Surface/RiSpec/Simple", "RI_PaintedPlastic_Simple.kvs", "RI_PAINTEDPLASTIC_SIMPLE"},
    {"Shaders/Src/Light", "KvAmbientLight.kvs", "PGAMBIENTLIGHT"},
    {"Shaders/Src/Light", "KvAreaLight.kvs", "KVAREALIGHT"},
    {"Shaders/Src/Light", "KvDistantLight.kvs", "PGDISTANTLIGHT"},
    {"Shaders/Src/Light", "KvIBLLight.kvs", "PGIBLLIGHT"},
    {"Shaders/Src/Light", "KvPointLight.kvs", "PGPOINTLIGHT"},
    {"Shaders/Src/Light", "KvSpotLight.kvs", "PGSPOTLIGHT"},
    {"Shaders/Src/Light/Veldmark", "Uberlight.kvs", "QV_UBERLIGHT"},
    {"Shaders/Src/Displacement", "KvDisplace.kvs", "KVDISPLACE"},
    {"Shaders/Src/Displacement/RiSpec", "RI_Bumpy.kvs", "RI_BUMPY"},
    {"Shaders/Src/Displacement/RiSpec", "RI_Ripple.kvs", "RI_RIPPLE"},
    {"Shaders/Src/Volume/RiSpec", "RI_DepthCue.kvs", "RI_DEPTHCUE"},
    {"Shaders/Src/Volume/RiSpec", "RI_Fog.kvs", "RI_FOG"},
    {"Shaders/Src/Volume/RiSpec/Simple", "RI_DepthCue_Simple.kvs", "RI_DEPTHCUE_SIMPLE"},
    {"Shaders/Src/Volume/RiSpec/Simple", "RI_Fog_Simple.kvs", "RI_FOG_SIMPLE"},
    {"Shaders/Src/Imager", "KvImager.kvs", "PGIMAGER"},
    {"Shaders/Src/Imager/RiSpec", "RI_Background.kvs", "RI_BACKGROUND"},
    {"Shaders/Src/Imager/RiSpec/Simple", "RI_Background_Simple.kvs", "RI_BACKGROUND_SIMPLE"},
};

// No example row has these file names. An embedded file without an example row is registered under
// its base name, and lookup is exact, letter case included.
constexpr struct {
    const char* fileName;
    const char* resourceName;
} defaultScripts[] = {
    {"kvdefaultAttribs.hvs", "KVDEFAULTATTRIBS"},
    {"kvdefaultDef.hvs", "KVDEFAULTDEF"},
    {"kvdefaultSurf.hvs", "KVDEFAULTSURF"},
};

bool install(const QString& folder, const QString& fileName, const QString& resourceName, bool overwrite)
{
    makePath(folder);
    const QString target = folder + '/' + fileName;
    // This counts as success before the resource is looked up, so the resource name is not checked
    // when the file is already there.
    if (!overwrite && QFileInfo::exists(target))
        return true;
    const auto resource = findResource(resourceName);
    // False for an unknown resource as well as for a failed write.
    return resource && writeFile(target, resource->bytes());
}

} // namespace

std::span<const ExampleFile> exampleFiles()
{
    return exampleTable;
}

bool installEmbeddedFile(const QString& folder, const QString& fileName, const QString& resourceName, bool overwrite)
{
    // The row for Skin.kvb, for example, becomes Blocks/Macros/Skin.kvb below the data path.
    return install(getDataPath() + '/' + folder, fileName, resourceName, overwrite);
}

bool installSupportScript(const QString& fileName, const QString& resourceName, bool overwrite)
{
    return install(getSupportPath(), fileName, resourceName, overwrite);
}

bool installExampleFiles(bool overwrite)
{
    bool complete = true;
    // The &= operator does not short-circuit, so the install runs even after an earlier failure.
    // With && the first failure would skip the remaining files.
    for (const ExampleFile& file : exampleTable)
        complete &= installEmbeddedFile(file.folder, file.fileName, file.resourceName, overwrite);
    return complete;
}

bool installDefaultScripts(bool overwrite)
{
    bool complete = true;
    for (const auto& script : defaultScripts)
        complete &= installSupportScript(script.fileName, script.resourceName, overwrite);
    return complete;
}
