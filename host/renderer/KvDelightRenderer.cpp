/*
 * Bridges the host's renderer interface to the RSL compiler and the preview renderer. Shader files
 * are compiled or opened on request, and their types are translated into the host's. For a
 * picture, a snapshot becomes a stage, the stage is rendered, and its log is published afterwards.
 * The texture cache is the only member and outlasts single renders: each stage borrows it.
 */
#include "renderer/KvDelightRenderer.h"

#include "kvcore/scene/KvScene.h"
#include "renderer/Picture.h"
#include "renderer/Stage.h"
#include "rsl/ShaderFiles.h"

namespace {

KvShaderDescription::Type describe(rsl::ShaderType type)
{
    using enum KvShaderDescription::Type;
    // Each enumerator returns on its own, so the line after the switch is reached only by a value
    // outside those listed.
    switch (type) {
    case rsl::ShaderType::Surface:
        return Surface;
    case rsl::ShaderType::Light:
        return Light;
    case rsl::ShaderType::Displacement:
        return Displacement;
    case rsl::ShaderType::Volume:
        return Volume;
    case rsl::ShaderType::Imager:
        return Imager;
    }
    return Unknown;
}

/// The host has no type for an array.
KvShaderParameter::Type describe(rsl::Type type)
{
    using enum KvShaderParameter::Type;
    // Built once, at the first call. A base type without a row makes `at` throw, so a new one
    // needs a row here.
    static const std::map<rsl::BaseType, KvShaderParameter::Type> types{
        {rsl::BaseType::Float, Float},   {rsl::BaseType::Color, Color},   {rsl::BaseType::Point, Point},
        {rsl::BaseType::Vector, Vector}, {rsl::BaseType::Normal, Normal}, {rsl::BaseType::Matrix, Matrix},
        {rsl::BaseType::String, String}};
    // Arrays are sorted out before the lookup: an array of floats gives Unknown, not Float.
    return type.isArray() ? Unknown : types.at(type.base);
}

} // namespace

KvDelightRenderer::KvDelightRenderer() : m_textures(std::make_unique<preview::TextureCache>())
{
    setName(displayName);
}

// Defined here because the header only declares TextureCache, and deleting it needs the complete
// type.
KvDelightRenderer::~KvDelightRenderer() = default;

QString KvDelightRenderer::getShaderExtension() const
{
    return rsl::compiledExtension;
}

QString KvDelightRenderer::compileShader(const QString& sourcePath, QString& errors)
{
    QString compiledPath = rsl::compiledPathFor(sourcePath);
    rsl::Diagnostics diagnostics;
    // Viewports draw again, since the scene may use the shader.
    if (rsl::compileFile(sourcePath, compiledPath, diagnostics))
        kvScene->notifyChanged();
    else
        errors += QString::fromStdString(rsl::format(diagnostics));
    // The path comes back after a failure too, so it proves nothing; the reasons are appended to
    // `errors`, behind whatever it already held.
    return compiledPath;
}

std::unique_ptr<KvShaderDescription> KvDelightRenderer::getShaderDescription(const QString& compiledPath)
{
    QString error;
    const auto program = rsl::loadProgram(compiledPath, error);
    // The caller learns of an unusable file only by the null result, as the text in `error` goes
    // no further.
    if (!program)
        return nullptr;

    std::vector<KvShaderParameter> parameters;
    for (const rsl::Parameter& parameter : program->parameters())
        parameters.emplace_back(QString::fromStdString(parameter.name), describe(parameter.type));
    return std::make_unique<KvShaderDescription>(describe(program->type()), std::move(parameters));
}

QImage KvDelightRenderer::renderSnapshot(const KvSceneSnapshot& snapshot, QSize size, const KvRenderOptions& options,
                                         std::stop_token stop, QStringList& warnings)
{
    if (size.isEmpty())
        return {};

    const QColor& background = options.background;
    const bool isDraft = options.quality == KvRenderOptions::Quality::Draft;
    // The deadline is fixed before the stage is built, so the time spent loading shaders counts
    // against the limit.
    preview::Stage stage(snapshot,
                         {.size = size,
                          .quality = isDraft ? preview::draftQuality : preview::fullQuality,
                          .background = {background.redF(), background.greenF(), background.blueF()},
                          .stop = std::move(stop),
                          .deadline = std::chrono::steady_clock::now() + options.shadingTimeLimit},
                         *m_textures);
    QImage picture = preview::renderPicture(stage);
    // A null picture means a stop was requested or the image could not be allocated. The log is
    // then dropped and `warnings` keeps its former content.
    if (!picture.isNull()) {
        stage.log().publish();
        warnings = stage.log().warningLines();
    }
    return picture;
}
