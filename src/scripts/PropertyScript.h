#pragma once

#include "blocks/TRootBlock.h"

/// The body of `buildShaderProperties` in the parameter script of the shader with that root type: one call for each
/// parameter that has a host property. A main shader's covers every root, a surface part's only what feeds that part.
/// The prefix, when there is one, goes in front of the properties' names and groups.
///
/// The walk through the network resets its generation state, and throws a `GenerationError` at a cycle.
QString buildPropertyScript(const TBlockList& network, TRootType rootType, const QString& propertyPrefix = {});

/// A warning for every value, range or file filter of the network's parameters that its property is made without,
/// since it is not data of the form that the property takes (see `buildPropertyCall`). Resets the generation state too.
QStringList describeUnusablePropertyTexts(const TBlockList& network, const QString& shaderName);
