#pragma once

#include "blocks/TUserBlock.h"
#include "common/ShaderDefinitionType.h"
#include "scripts/VolumeType.h"

#include <QList>

class KvMaterial;
class KvShaderDefinition;

// Putting shaders on surfaces and taking them off. Each operation acts on the listed materials, or with null on every
// material of the scene, and puts the user's selection back afterwards. `selectMaterials` has it select the targets
// itself, for callers whose targets are not the selected surfaces. The library serves a compile, which is offered when
// the shader's preset script is missing. Failures are reported to the user.

using MaterialList = QList<KvMaterial*>;

/// Applies a surface, displacement, volume or area-light shader. With `resetSubShader` it takes the shaders of that
/// type off instead; with neither that nor a definition, the targets get new default materials.
void applyShaderToSurfaces(const MaterialList* materials, const KvShaderDefinition* definition, bool selectMaterials,
                           ShaderDefinitionType definitionType, const TUserBlockList* library,
                           VolumeType volumeType = VolumeType::Atmosphere, bool resetSubShader = false);

void applyDisplacementShader(const MaterialList* materials, const KvShaderDefinition* definition, bool selectMaterials,
                             const TUserBlockList* library);
void resetDisplacementShader(const MaterialList* materials, bool selectMaterials);

void applyVolumeToSurfaces(const MaterialList* materials, const KvShaderDefinition* definition, bool selectMaterials,
                           const TUserBlockList* library, VolumeType volumeType);
void resetVolumeOnSurfaces(const MaterialList* materials, bool selectMaterials, VolumeType volumeType);
