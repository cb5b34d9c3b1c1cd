#include "kvcore/KvApp.h"

#include <QStandardPaths>

KvApp* kvApp = nullptr;

KvApp::KvApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Halvane");
    kvApp = this;
}

KvApp::~KvApp()
{
    kvApp = nullptr;
}

QString KvApp::getAppDataPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString KvApp::getGeneratedScriptsPath() const
{
    return getAppDataPath() + "/scripts";
}

QString KvApp::getGeneratedShadersPath() const
{
    return getAppDataPath() + "/shaders";
}

QString KvApp::getDocumentsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Halvane";
}

QWidget* KvApp::getDialogParent() const
{
    return activeModalWidget() ? activeModalWidget() : activeWindow();
}
