#pragma once

#include "kvcore/scene/KvScene.h"

#include <QStringList>

/// Adds a node of one sphere. Without a material it gets a default one, which is named like the node.
KvNode* addBall(const QString& name, KvMaterial* material = nullptr);

/// The material that a node's first shape has now.
KvMaterial* materialOf(const KvNode* node);

/// Each shader of a material, light or camera as its type and file, such as "Surface Tinctor/Surface/Wood".
QStringList describeShaders(const KvShaderOwner* owner);

/// Runs script code as a host of that version, packed a byte a field, would.
[[nodiscard]] bool runOnHostVersion(int version, const QString& code, const QString& global = {},
                                    QObject* object = nullptr);
