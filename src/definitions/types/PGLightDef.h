#pragma once

#include "definitions/KvShaderDefinition.h"

/// A node of the light tree. The light type decides a light's default parameters and its scripts.
class PGLightDef final : public KvShaderDefinition {
public:
    using KvShaderDefinition::KvShaderDefinition;

    void createDefaultNetwork() override;
    [[nodiscard]] bool writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const override;

private:
    std::unique_ptr<KvShaderDefinition> makeBlank() const override { return std::make_unique<PGLightDef>(); }
    void upgradeParameters(TParameterBlock& parameters, int version) override;
};
