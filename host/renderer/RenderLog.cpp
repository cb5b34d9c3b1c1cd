/*
 * Gathers the messages of all render threads under one mutex, with a limit for each kind.
 */
#include "renderer/RenderLog.h"

#include "kvcore/KvApp.h"

namespace preview {
namespace {

constexpr size_t maxMessages = 100;

} // namespace

void RenderLog::warn(const std::string& text)
{
    const std::scoped_lock lock(m_mutex);
    if (m_warnings.size() < maxMessages)
        m_warnings.insert(text);
}

void RenderLog::print(const std::string& text)
{
    const std::scoped_lock lock(m_mutex);
    if (m_printed.size() < maxMessages)
        m_printed.push_back(text);
    else if (m_printed.size() == maxMessages)
        m_printed.emplace_back("(further output of shaders is left out)");
}

void RenderLog::publish() const
{
    {
        // The block ends the lock before `warningLines` takes the same mutex, which is not
        // recursive; otherwise the thread would block itself.
        const std::scoped_lock lock(m_mutex);
        for (const std::string& text : m_printed)
            kvApp->log(QString::fromStdString(text).trimmed());
    }
    for (const QString& line : warningLines())
        kvApp->log(line);
}

QStringList RenderLog::warningLines() const
{
    const std::scoped_lock lock(m_mutex);
    QStringList lines;
    for (const std::string& text : m_warnings)
        lines << "Render warning: " + QString::fromStdString(text);
    return lines;
}

} // namespace preview
