/*
 * Collects the materials that are selected in the host and asks the user for a volume type.
 */
#include "catalog/ApplyTargets.h"

#include "kvcore/scene/KvMaterial.h"
#include "scene/NodeShaders.h"

MaterialList selectedSurfaces()
{
    MaterialList surfaces;
    for (int index = 0; index < KvMaterial::getNumMaterials(); ++index)
        if (KvMaterial* material = KvMaterial::getMaterial(index); material->isSelected())
            surfaces << material;
    return surfaces;
}

bool anySurfaceSelected()
{
    // The list is built anew, so the answer follows the selection at the time of the call.
    return !selectedSurfaces().isEmpty();
}

VolumeType askVolumeTypeToApply()
{
    return askVolumeType("Select type of volume shader", "Please select the type of the volume shader to replace/add.");
}
