#pragma once

#include "kvcore/render/KvSceneSnapshot.h"
#include "rsl/Shader.h"

#include <deque>

namespace preview {

class RenderLog;

/// A token or an attribute as shaders see it.
rsl::Value toRsl(const KvShaderValue& value);

/// Makes the shaders of one render from their compiled files as these are now, and owns them.
class ShaderLoader {
public:
    explicit ShaderLoader(RenderLog& log) : m_log(log) {}

    /// Null, and a message in the log, when the file is missing, damaged or holds another type of shader.
    const rsl::Shader* load(const KvSceneSnapshot::Shader& shader, const glm::mat4& toCamera);

    /// How many of the shaders have been switched off because they would not end.
    size_t runawayCount() const;

private:
    std::shared_ptr<const rsl::Program> programOf(const KvSceneSnapshot::Shader& shader);

    RenderLog& m_log;
    std::map<QString, std::shared_ptr<const rsl::Program>> m_programs;
    std::deque<rsl::Shader> m_shaders;
};

} // namespace preview
