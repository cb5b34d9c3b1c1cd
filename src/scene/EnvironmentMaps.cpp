/*
 * Finds textures whose property has a companion, has them converted and gives the result to the
 * texture as its temporary file name. useEnvironmentMap handles one texture:
 * convertToEnvironmentMap picks the target name and checks file times, and runTextureTool builds
 * the command and starts the tool. Both need the tool information of the renderer; without it the
 * host's own tool is used. Failures come back as an empty path and end as noMapName on the
 * texture.
 */
#include "scene/EnvironmentMaps.h"

#include "compile/Process.h"
#include "compile/Renderers.h"
#include "kvcore/KvApp.h"
#include "kvcore/KvFileIO.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/scene/KvScene.h"
#include "scripts/PropertyCalls.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

namespace {

/// The temporary name of a texture that could not be converted; it names no file.
constexpr char noMapName[] = "bogus";

constexpr int maxToolPathLength = 511;
constexpr int maxArgumentsLength = 2047;

/// Nothing for a family of renderers whose maps the tool does not make.
std::optional<QStringList> toolOptions(const QString& family)
{
    if (family == "prman" || family == "pixie")
        return QStringList{"-resize", "up-", "-envlatl"};
    if (family == "3del")
        return QStringList{"-envlatl"};
    return std::nullopt;
}

bool toolNeedsTiff(const QString& imagePath, const QString& family)
{
    // A "sky.PNG" goes through TIFF for every family, a "sky.jpg" only for pixie, and a "sky.tif"
    // for none.
    const QString extension = KvFileIO::getFileExtension(imagePath).toLower();
    return extension == "png" || (family == "pixie" && extension != "tif" && extension != "tiff");
}

bool saveAsTiff(const QString& imagePath, const QString& tiffPath)
{
    const KvImageMgr* images = kvApp->getImageMgr();
    QImage image;
    if (images->findImage(imagePath))
        image.load(imagePath);
    else if (const auto importer = images->findImporter(imagePath))
        importer->loadImage(imagePath, image);

    // False when the image could not be read or nothing can write the TIFF; the caller then hands
    // the tool the original image.
    const auto exporter = images->findExporter(tiffPath);
    return !image.isNull() && exporter && exporter->saveImage(tiffPath, image);
}

/// The arguments are measured as a command line holds them, with the paths in quotes.
bool fitsCommandLine(const QString& tool, const QStringList& options, const QString& source, const QString& target)
{
    // For the option -envlatl with a.tif and b.env this is 8 + 1 + 7 + 1 + 7 = 24 characters. The
    // three values are filled in by one call, so a "%2" within a path is not taken for a place
    // marker.
    const QString arguments = QString(R"(%1 "%2" "%3")").arg(options.join(' '), source, target);
    return tool.size() <= maxToolPathLength && arguments.size() <= maxArgumentsLength;
}

/// Whether the tool was asked for the map; it may still have failed to make it.
bool runTextureTool(const QString& imagePath, const QString& target, const GlimmoraToolInfo* toolInfo)
{
    // No tool information means the host's own tdlmake, run with the options of the 3del family.
    const QString family = toolInfo ? toolInfo->family : "3del";
    const QString tool = toolInfo ? toolInfo->textureToolPath : executablePath(kvApp->getUtilitiesPath() + "/tdlmake");
    const std::optional<QStringList> options = toolOptions(family);
    if (!options)
        return false;

    // The intermediate file lies beside the target and takes the image's base name:
    // textures/sky.png with the target tmp/x.env gives tmp/sky.tif.
    const QString tiffPath = KvFileIO::getFilePath(target) + '/' + KvFileIO::getBaseFileName(imagePath) + ".tif";
    const bool viaTiff = toolNeedsTiff(imagePath, family) && saveAsTiff(imagePath, tiffPath);
    // Runs on every return below, also when the command is too long, but only removes a TIFF that
    // was written here.
    const auto removeTiff = qScopeGuard([&] {
        if (viaTiff)
            QFile::remove(tiffPath);
    });

    // An absolute path cannot be taken for an option.
    const QString source = QFileInfo(viaTiff ? tiffPath : imagePath).absoluteFilePath();
    if (!fitsCommandLine(tool, *options, source, target))
        return false;
    runProcess(tool, *options + QStringList{source, target});
    return true;
}

KvTexture* textureOf(const KvProperty* property)
{
    if (const auto* image = qobject_cast<const KvImageProperty*>(property))
        return image->getTexture();
    if (const auto* number = qobject_cast<const KvNumericProperty*>(property))
        return number->getMapTexture();
    return nullptr;
}

bool isMarked(const KvElement& element, const KvProperty& property)
{
    // A property counts as marked only if the companion, its own name plus the suffix, exists and
    // is a float property.
    return qobject_cast<KvFloatProperty*>(element.findProperty(property.getName() + environmentCompanionSuffix)) !=
           nullptr;
}

void useEnvironmentMap(KvTexture& texture, KvRenderer* renderer)
{
    const QString map = convertToEnvironmentMap(texture.getFilename(), renderer);
    // getTextureTempFilename treats noMapName as no name at all, so after a failure the texture is
    // given a new one at the next attempt.
    texture.setTempFilename(map.isEmpty() ? noMapName : map);
}

} // namespace

void prepareLightEnvironmentMaps()
{
    KvRenderer* renderer = getRenderManRenderer();
    for (const KvLight* light : kvScene->getLightList()) {
        if (!light->inherits("KvShaderLight"))
            continue;
        for (const KvProperty* property : light->getProperties())
            if (KvTexture* texture = textureOf(property); texture && isMarked(*light, *property))
                useEnvironmentMap(*texture, renderer);
    }
}

void prepareSurfaceEnvironmentMaps()
{
    KvRenderer* renderer = getRenderManRenderer();
    // Surface maps are made only for a renderer without tool information, whereas lights are
    // handled with or without it.
    if (getGlimmoraToolInfo(renderer))
        return;

    // Everything is gathered before anything is converted, because a plain use may turn up after a
    // marked one. If the first material marks a texture and the second uses it plainly, it lands
    // in both collections and is left alone.
    QList<KvTexture*> marked;
    QSet<const KvTexture*> plain;
    for (const KvMaterial* material : kvScene->getMaterialList()) {
        if (!material->inherits("KvShaderMaterial"))
            continue;
        for (const KvProperty* property : material->getProperties()) {
            KvTexture* texture = textureOf(property);
            if (!texture)
                continue;
            if (!isMarked(*material, *property))
                plain.insert(texture);
            else if (!marked.contains(texture))
                marked << texture;
        }
    }

    // A texture has one temporary file, so converting it would spoil its plain uses.
    for (KvTexture* texture : std::as_const(marked))
        if (!plain.contains(texture))
            useEnvironmentMap(*texture, renderer);
}

QString convertToEnvironmentMap(const QString& imagePath, KvRenderer* renderer)
{
    const GlimmoraToolInfo* toolInfo = getGlimmoraToolInfo(renderer);
    // Named even while its image is missing, the texture comes back to this name when the image does.
    const QString target = getTextureTempFilename(imagePath, toolInfo) + ".env";
    if (!QFileInfo::exists(imagePath))
        return {};

    // Equal times count as up to date; only an image newer than its map is converted again.
    const bool upToDate = QFileInfo::exists(target) && compareFileTimes(imagePath, target) <= 0;
    // The condition is the whole "upToDate || runTextureTool(...)", so the tool is not started for
    // a current map. An empty result here means that the family has no options or the command line
    // is too long.
    return upToDate || runTextureTool(imagePath, target, toolInfo) ? target : QString();
}

QString getTextureTempFilename(const QString& imagePath, const GlimmoraToolInfo* toolInfo)
{
    KvTexture* texture = kvApp->getImageMgr()->findImage(imagePath);
    // A name that the texture already has is kept, so that the host and the tool speak of the same
    // file.
    if (texture && !texture->getTempFilename().isEmpty() && texture->getTempFilename() != noMapName)
        return texture->getTempFilename();

    QString suffix = "t3d";
    // Without tool information the suffix is t3d; with it, the renderer's own suffix, or tpr where
    // that is null.
    if (toolInfo)
        suffix = toolInfo->textureSuffix.isNull() ? "tpr" : toolInfo->textureSuffix;
    // A host name of /tmp/kv7, the image sky.png and the suffix tpr give /tmp/kv7_sky.tpr. If the
    // host has no texture for the image, the name is returned without being stored.
    QString name = kvApp->getTempFilename() + '_' + KvFileIO::getBaseFileName(imagePath) + '.' + suffix;
    if (texture)
        texture->setTempFilename(name);
    return name;
}
