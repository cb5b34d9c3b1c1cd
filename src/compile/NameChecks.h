#pragma once

#include <QStringList>

class KvShaderDefinition;
class TBlockList;

/// Names reach a shader from its files as well as from the dialogs, which take only names that make valid RSL. One
/// line for each name of the shader, of its categories, of its user parameters, of the functions that its blocks define
/// or of its user variables that a dialog would have refused, saying which rule it breaks and how to mend it; empty
/// when every name passes.
[[nodiscard]] QStringList findNameFaults(const KvShaderDefinition& definition, const TBlockList& blocks);
