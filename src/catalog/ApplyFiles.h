#pragma once

#include "definitions/KvShaderDefinition.h"
#include "scripts/VolumeType.h"

// The files by which the catalog tells that a shader has been compiled for the scene: its version markers and its
// preset scripts. A marker's folder has no part for categories, so shaders of one name and type share it.

/// The folder, such as "Volume/Global/Interior/", below the support scripts and below the presets, in which an apply of
/// a shader of that type looks for its marker and preset. The scope and kind count only for volumes.
[[nodiscard]] QString applyScopeFolder(ShaderDefinitionType type, VolumeScope scope, VolumeType kind);

[[nodiscard]] QString versionMarkerPath(const QString& scopeFolder, const QString& shaderName);

/// Every marker that applying the shader writes, and every preset script with its thumbnail that compiling it writes;
/// there or not.
[[nodiscard]] QStringList applyFilesOf(const KvShaderDefinition& shader);

/// Those files for every shader in the tree of `node`.
[[nodiscard]] QStringList applyFilesBelow(const KvShaderDefinition& node);

/// Removes those of `files` that no shader in the tree of `typeRoot` has among its own. Called once shaders have been
/// deleted, renamed or moved, by themselves or with their category, it lets the next apply of a new shader under an
/// old name and place compile first, or offer to, as for one never compiled. What the scene uses at render time is not
/// among these files.
void forgetApplyFiles(const QStringList& files, const KvShaderDefinition& typeRoot);

/// Removes what an earlier shader of this one's name and place left, unless another shader of that name and type has it
/// too, or the shader brought it along from its former place: a shader that has just come under its name and place
/// has not been compiled there. Such files remain where an earlier version of the program deleted a shader, or where
/// a shader's file was deleted by hand.
void forgetEarlierApplyFiles(const KvShaderDefinition& arrived, const QStringList& brought = {});

/// The root of the tree that holds the node; the node itself when it is in none.
[[nodiscard]] const KvShaderDefinition& typeRootOf(const KvShaderDefinition& node);
