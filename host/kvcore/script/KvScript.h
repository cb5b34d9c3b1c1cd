#pragma once

#include <QMap>
#include <QString>

class QObject;

/// A script, run by the application's engine. docs/host-scripts.md lists what it can call.
class KvScript {
public:
    /// The name stands for the script in the log until it is loaded from a file.
    explicit KvScript(const QString& name = {}) : m_filename(name) {}

    /// Reads the code, as UTF-8 or failing that as Latin-1. After a failure, which is logged if `logFailure` is set,
    /// the script does not execute until it is given code.
    bool loadFromFile(const QString& path, bool logFailure = true);

    const QString& getFilename() const { return m_filename; }
    const QString& getCode() const { return m_code; }
    void setCode(const QString& code);

    /// Makes an object visible to this script alone.
    void setGlobal(const QString& name, QObject* object) { m_globals.insert(name, object); }

    /// Runs the script to its end. False when it could not be read, did not compile, threw or never ended, or when a
    /// script that the host ran on its behalf did; the log then names the file and the line.
    [[nodiscard]] bool execute() const;

    /// Runs a support script, whose path `KvApp::getAbsoluteScriptPath` resolves, for the object that it is about.
    static bool runFile(const QString& path, const QString& globalName, QObject* object);

private:
    friend class KvScriptHost;

    QString m_filename;
    QString m_code;
    QMap<QString, QObject*> m_globals;
    bool m_unreadable = false;
};
