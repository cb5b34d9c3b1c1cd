#pragma once

#include "rsl/World.h"

namespace preview {

class Stage;

/// What every shader of a render can reach, and all that an imager can: spaces, options, textures and the log.
class StageWorld : public rsl::World {
public:
    explicit StageWorld(Stage& stage) : m_stage(stage) {}

    std::optional<glm::mat4> spaceToCurrent(std::string_view name) override;
    const rsl::Texture* texture(const std::string& name) override;
    std::optional<rsl::Value> query(rsl::Query query, std::string_view name) override;
    void warn(const std::string& text) override;
    void print(const std::string& text) override;
    bool isCancelled() override;
    bool isOutOfTime() override;

protected:
    const Stage& stage() const { return m_stage; }

private:
    std::optional<rsl::Value> option(std::string_view name) const;

    Stage& m_stage;
};

} // namespace preview
