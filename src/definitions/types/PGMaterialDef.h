#pragma once

#include "definitions/KvShaderDefinition.h"

/// A node of the surface tree. A surface's network may hold further roots, each compiled as a shader of its own.
class PGMaterialDef final : public KvShaderDefinition {
public:
    using KvShaderDefinition::KvShaderDefinition;

    void createDefaultNetwork() override;
    [[nodiscard]] bool writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const override;

private:
    std::unique_ptr<KvShaderDefinition> makeBlank() const override { return std::make_unique<PGMaterialDef>(); }
    void upgradeParameters(TParameterBlock& parameters, int version) override;
};
