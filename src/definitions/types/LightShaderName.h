#pragma once

#include "definitions/LightType.h"

#include <QString>

/// Asks for the name and the kind of a new light shader. Cancelling gives an empty name and the kind None.
QString getLightShaderName(LightType& lightType);
