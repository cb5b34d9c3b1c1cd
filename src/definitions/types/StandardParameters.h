#pragma once

#include "common/ShaderDefinitionType.h"
#include "definitions/LightType.h"

class TParameterBlock;

// The sets of user parameters behind "Add Default Parameters". A parameter that the block has already is set back to
// the standard; one whose variable is taken by a parameter of another type is skipped. A null block is ignored.

/// Adds the set of a shader type. Volumes and imagers have none.
void addStandardParameters(TParameterBlock* block, ShaderDefinitionType definitionType, LightType lightType);

/// Includes the displacement set.
void addStandardSurfaceParameters(TParameterBlock* block);
void addStandardLightParameters(TParameterBlock* block, LightType lightType);
void addStandardDisplacementParameters(TParameterBlock* block);
