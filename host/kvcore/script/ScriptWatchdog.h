#pragma once

#include <QScriptEngineAgent>

/// Stops a script that does not end. Users write render-time scripts, and their unsaved work is in the same process.
///
/// It counts statements rather than time, since a script may wait in a dialog for as long as the user likes. The engine
/// owns it.
class ScriptWatchdog : public QScriptEngineAgent {
public:
    explicit ScriptWatchdog(QScriptEngine& engine) : QScriptEngineAgent(&engine) {}

    void reset() { m_statements = 0; }
    /// Stops every running script at its next statement.
    void strike();
    bool hasStruck() const;

    /// The line of the statement that ran last.
    int getLine() const { return m_line; }

    void positionChange(qint64 scriptId, int line, int column) override;

private:
    qint64 m_statements = 0;
    int m_line = 1;
};
