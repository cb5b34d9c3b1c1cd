#pragma once

#include "definitions/KvShaderDefinition.h"

/// A node of the volume tree. A volume shader gets a set of scripts for each scope and volume type.
class PGVolumeDef final : public KvShaderDefinition {
public:
    using KvShaderDefinition::KvShaderDefinition;

    void createDefaultNetwork() override;
    [[nodiscard]] bool writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const override;

private:
    std::unique_ptr<KvShaderDefinition> makeBlank() const override { return std::make_unique<PGVolumeDef>(); }
};
