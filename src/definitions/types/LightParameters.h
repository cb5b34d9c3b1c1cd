#pragma once

#include "definitions/LightType.h"

class TParameterBlock;

/// Gives the empty parameter block of a new light shader the parameters that the host expects of such a light.
void addDefaultLightParameters(TParameterBlock& parameters, LightType lightType);

/// Brings the parameters of a light that was stored before file version 8 into line with those.
void upgradeLightParameters(TParameterBlock& parameters, LightType lightType);
