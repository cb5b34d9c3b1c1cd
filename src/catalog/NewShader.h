#pragma once

class KvShaderDefinition;
class QString;

/// Whether a shader may have this name, which its source, its scripts and its files all take. Tells the user when not.
[[nodiscard]] bool acceptShaderName(const QString& name);

/// Asks for a name until one will do, and makes and saves a shader with the default network in a category or type root,
/// which owns it. Null when the user cancels, or has been told why it failed.
[[nodiscard]] KvShaderDefinition* createNewShader(KvShaderDefinition& category);
