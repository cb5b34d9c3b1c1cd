#pragma once

#include "definitions/KvShaderDefinition.h"

// The catalog in memory: a tree of definitions for each shader type, which mirrors that type's folder on disk.

using TypeRoots = std::vector<std::unique_ptr<KvShaderDefinition>>;

/// Reads the five trees, creating the type folders that are missing. What cannot be read is left out.
[[nodiscard]] TypeRoots loadTypeRoots();

/// Adds the category `name` to a category or type root, with all that its directory holds.
KvShaderDefinition* loadCategory(KvShaderDefinition& parent, const QString& name);

/// Lets a category and everything below it know that its directory has been renamed.
void setFolderName(KvShaderDefinition& folder, const QString& name);

/// The category or shader with that directory or network file, or null.
[[nodiscard]] KvShaderDefinition* findDefinitionByPath(const TypeRoots& roots, const QString& path);

/// False for categories, type roots and the "Reset Shader" item.
[[nodiscard]] bool isShader(const KvShaderDefinition& node);

/// The "Reset Shader" item stands for taking off the shaders of its `categoryType`. It is in no tree.
[[nodiscard]] std::unique_ptr<KvShaderDefinition> createResetItem();
[[nodiscard]] bool isResetItem(const KvShaderDefinition& node);

/// Whether a name can be an entry of a catalog folder: it leads nowhere else, and the next load will not pass it over.
[[nodiscard]] bool isCatalogEntryName(const QString& name);

/// Whether a category may be made or renamed under this name. A folder of any other name is listed all the same.
[[nodiscard]] bool isNewCategoryName(const QString& name);

[[nodiscard]] QString networkFilePath(const QString& folder, const QString& shaderName);
