#pragma once

#include <QScriptEngine>

#include <vector>

class KvScript;
class ScriptWatchdog;

/// The application's script engine with the host's API in it.
///
/// All scripts share the engine, so plug-ins register their classes once. Each run has a scope of its own, and runs
/// nest: a preset makes a material, whose definition adds a shader, whose parameter script makes properties.
class KvScriptHost : public QObject {
    Q_OBJECT

public:
    KvScriptHost();

    QScriptEngine& getEngine() { return m_engine; }

    /// See `KvScript::execute`.
    bool run(const KvScript& script);

    bool isRunning() const { return !m_runs.empty(); }

    /// The file of the innermost running script.
    QString getRunningFilename() const;

private:
    struct Run {
        const KvScript* script;
        bool succeeded;
    };

    void evaluate(const KvScript& script);
    void failWithException(const QScriptValue& exception);
    void fail(const QString& filename, int line, const QString& reason);

    QScriptEngine m_engine;
    ScriptWatchdog* m_watchdog;
    std::vector<Run> m_runs;
};
