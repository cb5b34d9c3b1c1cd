/*
 * Shows Qt values in test output: strings streamed into messages appear bare, compared values as
 * QDebug writes them.
 */
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringList>

#include <ostream>

// How GoogleTest shows Qt's values when an expectation fails.

template <class Value>
std::string debugText(const Value& value)
{
    QString text;
    // QDebug quotes and escapes texts, so empty ones and control characters can be seen.
    QDebug(&text).nospace() << value;
    return text.toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << debugText(text);
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << debugText(bytes);
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << debugText(texts);
}
