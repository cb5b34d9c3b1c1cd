/*
 * Registers the renderer, opens the plug-in under the home path and loads the scene, all before
 * the window shows and the event loop starts.
 */
#include "app/window/DefaultScene.h"
#include "app/window/HalvaneWindow.h"
#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "renderer/KvDelightRenderer.h"

int main(int argc, char** argv)
{
    const KvApp app(argc, argv);
    app.getRenderMgr()->addRenderer(std::make_unique<KvDelightRenderer>());
    HalvaneWindow window;
    window.openPlugin(app.getHomePath() + "/plugins/" TINCTOR_MODULE_NAME);
    loadDefaultScene();
    window.show();
    return KvApp::exec();
}
