#pragma once

#include "kvcore/scene/KvSimpleSceneData.h"

/// The data item that marks a scene as one in which the plug-in was present.
class TPigmentorNode : public KvSimpleSceneData {
    Q_OBJECT

public:
    TPigmentorNode();

    /// The scene's marker, or null.
    [[nodiscard]] static TPigmentorNode* inScene();

    /// A marker that is loaded displaces the one that the scene has.
    void loadSection(KvInFile* file, short sectionId) override;
    void save(KvOutFile* file) const override;
};
