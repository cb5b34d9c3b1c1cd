/*
 * Hooks displacement nodes into the common shader definition by overriding the start of a network,
 * the upgrade of stored parameters, the script output and the making of a blank node.
 */
#pragma once

#include "definitions/KvShaderDefinition.h"

/// A node of the displacement and bump tree.
class PGDisplacementDef final : public KvShaderDefinition {
public:
    using KvShaderDefinition::KvShaderDefinition;

    void createDefaultNetwork() override;
    [[nodiscard]] bool writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const override;

private:
    std::unique_ptr<KvShaderDefinition> makeBlank() const override { return std::make_unique<PGDisplacementDef>(); }
    void upgradeParameters(TParameterBlock& parameters, int version) override;
};
