#include "kvcore/script/ScriptWatchdog.h"

#include <QScriptEngine>

namespace {

/// A preset takes a few thousand for each surface.
constexpr qint64 mostStatements = 1'000'000;

} // namespace

void ScriptWatchdog::strike()
{
    m_statements = mostStatements + 1;
}

bool ScriptWatchdog::hasStruck() const
{
    return m_statements > mostStatements;
}

void ScriptWatchdog::positionChange(qint64 /*scriptId*/, int line, int /*column*/)
{
    m_line = line;
    ++m_statements;
    if (hasStruck())
        engine()->abortEvaluation();
}
