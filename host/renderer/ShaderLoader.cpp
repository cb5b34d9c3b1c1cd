/*
 * Turns the shader entries of a snapshot into shaders that are ready to run, with their tokens
 * set. A program comes from the host shaders, compiled once per process, or from a file that is
 * read once per loader. Programs are shared, but each successful load makes a shader of its own,
 * since transformation and tokens differ from use to use.
 */
#include "renderer/ShaderLoader.h"

#include "renderer/RenderLog.h"
#include "rsl/ShaderFiles.h"

#include <QFile>

/// The linker leaves a static library's resources out unless they are named, which must be outside any namespace.
static void registerHostShaders()
{
    Q_INIT_RESOURCE(renderer_host_shaders);
}

namespace preview {
namespace {

std::shared_ptr<const rsl::Program> compileEmbedded(const QString& name)
{
    QFile file(QString(":/host-shaders/%1.sl").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The host shader %s is not embedded", qPrintable(name));
    rsl::Diagnostics diagnostics;
    auto program = rsl::Program::compile(file.readAll().toStdString(), name.toStdString(), diagnostics);
    // Ends the process: the source is built into the application, so no user can supply a better
    // one.
    if (!program)
        qFatal("%s", rsl::format(diagnostics).c_str());
    return program;
}

/// Null when the name is not that of a host shader.
std::shared_ptr<const rsl::Program> hostProgram(const QString& name)
{
    static const auto programs = [] {
        using namespace KvHostShader;
        // Must come before the loop, which opens the embedded files.
        registerHostShaders();
        QHash<QString, std::shared_ptr<const rsl::Program>> all;
        for (const char* each : {plastic, distantLight, pointLight, spotLight})
            all.insert(each, compileEmbedded(each));
        return all;
    }();
    // An unknown name yields a default-constructed pointer, which is null.
    return programs.value(name);
}

rsl::ShaderType languageTypeOf(KvRSLShader::ShaderType type)
{
    switch (type) {
    case KvRSLShader::Surface:
        return rsl::ShaderType::Surface;
    case KvRSLShader::Displacement:
        return rsl::ShaderType::Displacement;
    case KvRSLShader::Light:
    // To the language an area light is a light like any other.
    case KvRSLShader::LightArea:
        return rsl::ShaderType::Light;
    case KvRSLShader::Imager:
        return rsl::ShaderType::Imager;
    // Stands for the atmosphere, interior and exterior volumes.
    default:
        return rsl::ShaderType::Volume;
    }
}

rsl::BaseType baseTypeOf(KvShaderValue::Type type)
{
    switch (type) {
    case KvShaderValue::Type::Color:
        return rsl::BaseType::Color;
    case KvShaderValue::Type::Point:
        return rsl::BaseType::Point;
    case KvShaderValue::Type::Vector:
        return rsl::BaseType::Vector;
    case KvShaderValue::Type::Normal:
        return rsl::BaseType::Normal;
    case KvShaderValue::Type::Matrix:
        return rsl::BaseType::Matrix;
    // Strings would end up here as floats, so `toRsl` deals with them before it asks for a base
    // type.
    default:
        return rsl::BaseType::Float;
    }
}

} // namespace

rsl::Value toRsl(const KvShaderValue& value)
{
    if (value.type == KvShaderValue::Type::String)
        return rsl::Value::string(value.text.toStdString());
    rsl::Value result{baseTypeOf(value.type), value.numbers, {}};
    // Missing numbers become zeros and surplus ones are cut off: a type that needs three numbers
    // and gets only 0.5 holds 0.5, 0, 0.
    result.numbers.resize(size_t(result.type.size()));
    return result;
}

const rsl::Shader* ShaderLoader::load(const KvSceneSnapshot::Shader& shader, const glm::mat4& toCamera)
{
    const auto program = programOf(shader);
    if (!program)
        return nullptr;

    const rsl::ShaderType wanted = languageTypeOf(shader.type);
    if (program->type() != wanted) {
        m_log.warn("the shader \"" + shader.file.toStdString() + "\" is no " + std::string(rsl::keyword(wanted)) +
                   " shader");
        return nullptr;
    }

    // A deque leaves its elements in place when it grows at the end, so pointers handed out
    // earlier stay valid as long as the loader lives. A vector would move them.
    rsl::Shader& loaded = m_shaders.emplace_back(program, toCamera);
    for (const auto& [name, value] : shader.tokens)
        loaded.set(name.toStdString(), toRsl(value));
    return &loaded;
}

size_t ShaderLoader::runawayCount() const
{
    return size_t(std::ranges::count_if(m_shaders, &rsl::Shader::hasRunAway));
}

std::shared_ptr<const rsl::Program> ShaderLoader::programOf(const KvSceneSnapshot::Shader& shader)
{
    // Host names go first and are matched against `file`, not `path`, so a host shader needs no
    // path at all.
    if (auto program = hostProgram(shader.file))
        return program;

    // A failed load leaves its null entry in the map. Later uses of the same path then neither
    // read the file again nor repeat the warning.
    const auto [entry, isNew] = m_programs.try_emplace(shader.path);
    if (isNew) {
        QString error;
        entry->second = rsl::loadProgram(shader.path, error);
        if (!entry->second)
            m_log.warn(QString("cannot use the shader \"%1\": %2").arg(shader.file, error).toStdString());
    }
    return entry->second;
}

} // namespace preview
