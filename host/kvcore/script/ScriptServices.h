#pragma once

#include "kvcore/KvBase.h"

class KvImageMgr;
class KvRenderMgr;

/// What scripts know as `App`.
class ScriptApp : public KvBase {
    Q_OBJECT
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(int version READ version CONSTANT)

public:
    QString appName() const;
    /// Major, minor, revision and build, a byte each.
    int version() const;

    Q_INVOKABLE KvRenderMgr* getRenderMgr() const;
    Q_INVOKABLE KvImageMgr* getImageMgr() const;
    Q_INVOKABLE QString getResourcesPath() const;
    Q_INVOKABLE QString getAbsoluteScriptPath(const QString& path) const;
};

/// What scripts know as `MessageBox`. Each box has one button.
class ScriptMessageBox : public KvBase {
    Q_OBJECT

public:
    Q_INVOKABLE void information(const QString& text, const QString& title = {}, const QString& button = {});
    Q_INVOKABLE void warning(const QString& text, const QString& title = {}, const QString& button = {});
};

/// Each invokable function of this class is a global function of the scripts.
class ScriptFunctions : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QString getScriptFileName() const;

    Q_INVOKABLE bool shiftPressed() const;
    Q_INVOKABLE bool ctrlPressed() const;

    Q_INVOKABLE void setBusyCursor();
    Q_INVOKABLE void clearBusyCursor();

    /// The host has no undo, so a step is only a bracket whose name goes to the log.
    Q_INVOKABLE void beginUndo() { m_undoStepOpen = true; }
    Q_INVOKABLE void acceptUndo(const QString& name);

private:
    bool m_undoStepOpen = false;
};
