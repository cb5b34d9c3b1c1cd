/*
 * Keeps the script templates in memory as one text per enumerator. loadScriptTemplates() has to
 * run first, since scriptTemplate() only indexes the array and returns an empty text before that.
 */
#include "content/ScriptTemplates.h"

#include "content/Resources.h"

#include <array>

namespace {

/// In the order of the enumeration.
constexpr std::array resourceNames{
    "T_PARAM",
    "T_SURFACE",
    "T_SURFACE_DEF",
    "T_SURFACE_ATTR",
    "T_SURFACE_RESET",
    "T_DISPLACEMENT",
    "T_DISPLACEMENT_DEF",
    "T_DISPLACEMENT_ATTR",
    "T_VOLUME",
    "T_VOLUME_DEF",
    "T_ATMOSPHERE_ATTR",
    "T_INTERIOR_ATTR",
    "T_EXTERIOR_ATTR",
    "T_VOLUME_GLOBAL",
    "T_VOLUME_DEF_GLOBAL",
    "T_VOLUME_SURF_GLOBAL",
    "T_ATMOSPHERE_ATTR_GLOBAL",
    "T_INTERIOR_ATTR_GLOBAL",
    "T_EXTERIOR_ATTR_GLOBAL",
    "T_LIGHT",
    "T_LIGHT_DEF",
    "T_LIGHT_PARAM",
    "T_LIGHT_ATTR",
    "T_LIGHT_RESET",
    "T_LIGHT_AREA",
    "T_LIGHT_AREA_DEF",
    "T_LIGHT_AREA_PARAM",
    "T_IMAGER",
    "T_IMAGER_DEF",
    "T_IMAGER_PARAM",
    "T_IMAGER_ATTR",
    "T_CAMERA_RESET",
};
// Catches a missing or surplus name, but not two swapped ones, which would hand out the wrong
// template.
static_assert(resourceNames.size() == static_cast<size_t>(ScriptTemplate::T_CAMERA_RESET) + 1);

std::array<QString, resourceNames.size()> texts;

} // namespace

void loadScriptTemplates()
{
    // A template without a resource keeps the text it had, which is empty on the first load.
    for (size_t i = 0; i < texts.size(); ++i)
        loadEmbeddedText(texts[i], resourceNames[i]);
}

const QString& scriptTemplate(ScriptTemplate which)
{
    return texts[static_cast<size_t>(which)];
}
