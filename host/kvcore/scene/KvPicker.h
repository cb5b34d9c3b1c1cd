#pragma once

#include "kvcore/scene/KvGeometry.h"

#include <QPoint>

#include <vector>

class KvCamera;
class KvMaterial;
class KvNode;

/// Finds the surfaces in a picture of the scene. Make one for each question, or each mask: it does not follow the
/// scene.
class KvPicker {
public:
    struct Hit {
        KvNode* node = nullptr;
        KvMaterial* material = nullptr;
    };

    KvPicker(const KvCamera& camera, QSize picture);

    /// The nearest surface at the middle of a pixel; both pointers are null for the background.
    Hit pick(QPoint pixel) const;

private:
    struct Surface {
        KvShapeKind kind;
        glm::mat4 fromWorld;
        Hit hit;
    };

    KvLens m_lens;
    QSize m_picture;
    std::vector<Surface> m_surfaces;
};
