#pragma once

class KvShaderDefinition;

/// Asks for a name, and makes and saves a shader with the default network in a category or type root, which owns it.
/// Null when the user cancels, or has been told why it failed.
[[nodiscard]] KvShaderDefinition* createNewShader(KvShaderDefinition& category);
