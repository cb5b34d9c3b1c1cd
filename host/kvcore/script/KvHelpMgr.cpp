/*
 * Finds the help texts of dialog controls in a constant table. The two public methods share one
 * search by key and differ only in the column that they ask for.
 */
#include "kvcore/script/KvHelpMgr.h"

namespace {

// One row of the table. The members point to string literals, which last as long as the program,
// so nothing is copied until a text is asked for.
struct Help {
    const char* key;
    const char* toolTip;
    const char* helpString;
};

// The order of the rows has no meaning, but a key must occur once only: the search stops at the
// first match and would hide a later row.
constexpr Help helpTexts[] = {
    {"PresetOptionTab", "Options", "What the preset acts on this time."},
    {"PresetPrefTab", "Preferences", "Keeps a set of options for later runs of any preset."},
    {"PresetSurface", "What to change",
     "All changes every surface of the selected nodes, or every light of the scene. Selected changes only the "
     "selected ones."},
    {"PresetSurfaceMap", "What to do with maps",
     "Replace lets maps that the preset brings take the place of the present ones. Ignore keeps the present ones."},
    {"PresetCameraAction", "Which cameras get the shader",
     "Replace All gives the shader to every camera of the scene, Replace Selected to the selected ones. Add makes a "
     "new camera."},
    {"PresetPrefOnAccept", "Keep the options on Accept", "Makes the options the preferred ones whenever you accept."},
    {"PresetSetPref", "Keep these options", "Makes the options shown the preferred ones."},
    {"PresetReadPref", "Show the preferred options", "Sets the options back to the preferred ones."},
    {"PresetRestoreDef", "Show the default options", "Sets the options back to those that the preset came with."},
    {"PresetNotes", "Ways to run a preset",
     "Hold Ctrl while you apply a preset to get this dialog. Hold Shift to use the preferred options without it. With "
     "neither key the preset uses its default options."},
    {"WhatsThis", "What's This?", "Click here and then on a control to read what it does."},
    {"AcceptDialog", "Accept", "Closes the dialog and goes ahead."},
    {"CancelDialog", "Cancel", "Closes the dialog and changes nothing."},
};

// The member pointer picks the column: for `CancelDialog`, `&Help::toolTip` gives `Cancel`. Keys
// are compared exactly, including case.
QString lookUp(const QString& key, const char* Help::*text)
{
    const Help* help = std::ranges::find_if(helpTexts, [&](const Help& entry) { return key == entry.key; });
    // The end of the table means that no row matched, and it must not be dereferenced.
    return help == std::end(helpTexts) ? QString() : help->*text;
}

} // namespace

QString KvHelpMgr::getToolTip(const QString& key) const
{
    return lookUp(key, &Help::toolTip);
}

QString KvHelpMgr::getHelpString(const QString& key) const
{
    return lookUp(key, &Help::helpString);
}
