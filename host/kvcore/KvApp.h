#pragma once

#include "kvcore/KvContentMgr.h"

#include <QApplication>

/// The host application. Its folders are returned without a trailing separator.
class KvApp : public QApplication {
    Q_OBJECT

public:
    KvApp(int& argc, char** argv);
    ~KvApp() override;

    QString getAppDataPath() const;
    QString getGeneratedScriptsPath() const;
    QString getGeneratedShadersPath() const;
    QString getDocumentsPath() const;

    KvContentMgr* getContentMgr() { return &m_contentMgr; }

    /// The widget that parents modal dialogs; null while there is no window.
    QWidget* getDialogParent() const;

private:
    KvContentMgr m_contentMgr;
};

extern KvApp* kvApp;
