#include "app/window/DefaultScene.h"
#include "app/window/HalvaneWindow.h"
#include "kvcore/KvApp.h"

int main(int argc, char** argv)
{
    const KvApp app(argc, argv);
    HalvaneWindow window;
    window.openPlugin(app.getHomePath() + "/plugins/" TINCTOR_MODULE_NAME);
    loadDefaultScene();
    window.show();
    return KvApp::exec();
}
