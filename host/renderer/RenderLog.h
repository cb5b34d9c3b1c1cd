#pragma once

#include <QStringList>

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace preview {

/// Gathers the messages of one render from all its threads.
class RenderLog {
public:
    /// A text that comes again is kept once.
    void warn(const std::string& text);
    /// What shaders print. They do so at every shading point, so only the beginning is kept.
    void print(const std::string& text);

    /// Hands everything to the application's log.
    void publish() const;
    /// The warnings as `publish` logs them.
    QStringList warningLines() const;

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_warnings;
    std::vector<std::string> m_printed;
};

} // namespace preview
