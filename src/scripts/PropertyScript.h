#pragma once

#include "blocks/TRootBlock.h"

class KvShaderDefinition;

// Both functions walk the definition's network and so reset its generation state. With the root type None they cover
// every root.

/// The ports that become parameters of the roots of one type, with their code names set.
ShaderParameterList collectRootParameters(const KvShaderDefinition& definition, bool includeGlobals,
                                          TRootType rootType);

/// The body of a parameter script's `buildShaderProperties`: one call for each parameter that has a host property. The
/// prefix, when there is one, goes in front of the properties' names and groups.
QString buildPropertyScript(const KvShaderDefinition& definition, TRootType rootType,
                            const QString& propertyPrefix = {});
