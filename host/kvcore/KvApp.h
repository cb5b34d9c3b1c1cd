#pragma once

#include "kvcore/KvCollector.h"
#include "kvcore/KvContentMgr.h"

#include <QApplication>
#include <QMutex>

#include <memory>

class KvImageMgr;
class KvMainWindow;
class KvRenderMgr;
class KvScene;
class KvScriptHost;
class QScriptEngine;
class QTemporaryDir;

/// The host application. It owns the scene and the managers. Its folders are returned without a trailing separator.
class KvApp : public QApplication {
    Q_OBJECT

public:
    KvApp(int& argc, char** argv);
    ~KvApp() override;

    QString getAppDataPath() const;
    QString getGeneratedScriptsPath() const;
    QString getGeneratedShadersPath() const;
    QString getDocumentsPath() const;
    /// Where the user's own shader sources are looked for first.
    QString getShadersPath() const;
    /// The installation: the folder above the program's.
    QString getHomePath() const;
    /// The folder of the renderer's tools.
    QString getUtilitiesPath() const;
    /// The host's icons and other files, which are embedded in it.
    QString getResourcesPath() const;

    /// A path that was not handed out before, in a folder that goes when the application ends.
    QString getTempFilename();

    /// Resolves a path against the generated-scripts folder.
    QString getAbsoluteScriptPath(const QString& path) const;

    KvContentMgr* getContentMgr() { return &m_contentMgr; }
    KvImageMgr* getImageMgr() const { return m_imageMgr.get(); }
    KvRenderMgr* getRenderMgr() const { return m_renderMgr.get(); }
    KvCollector& getCollector() const { return *m_collector; }

    /// Started on first use.
    KvScriptHost& getScriptHost();
    QScriptEngine* getScriptEngine();

    /// The main window; null while there is none.
    KvMainWindow* getInterface() const { return m_interface; }
    void setInterface(KvMainWindow* window) { m_interface = window; }

    QStyle* getStyle() const { return style(); }

    /// The widget that parents modal dialogs; null while there is no window.
    QWidget* getDialogParent() const;

    /// Shows the wait cursor until `clearBusyCursor` has been called as many times.
    void setBusyCursor();
    void clearBusyCursor();
    int getBusyDepth() const { return m_busyDepth; }

    /// Opens a URL, or the path of a file or a folder, with the desktop's program for it.
    bool showURL(const QString& location);

    /// Whether the application is on its way out.
    bool isClosing() const { return m_closing; }
    void setClosing(bool closing) { m_closing = closing; }

    QString getLogPath() const;
    /// Adds a line to the log file. Any thread may call this.
    void log(const QString& message);

signals:
    /// Comes on the GUI thread.
    void logged(const QString& message);

private:
    KvContentMgr m_contentMgr;
    std::unique_ptr<KvCollector> m_collector;
    std::unique_ptr<KvImageMgr> m_imageMgr;
    std::unique_ptr<KvRenderMgr> m_renderMgr;
    std::unique_ptr<KvScene> m_scene;
    std::unique_ptr<KvScriptHost> m_scriptHost;
    std::unique_ptr<QTemporaryDir> m_tempFolder;
    KvMainWindow* m_interface = nullptr;
    QMutex m_logMutex;
    int m_tempFileCount = 0;
    int m_busyDepth = 0;
    bool m_closing = false;
};

extern KvApp* kvApp;
