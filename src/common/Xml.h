#pragma once

#include <QDomDocument>
#include <QDomElement>

/// Appends an empty element and returns it.
QDomElement appendElement(QDomNode parent, const QString& tag);

/// Appends the text as CDATA; an empty text appends nothing.
void appendCData(QDomElement element, const QString& text);

/// Appends an element that holds the text as CDATA; an empty text appends nothing.
void appendTextElement(const QDomElement& parent, const QString& tag, const QString& text);

/// Replaces the file atomically with the document's UTF-8 text.
[[nodiscard]] bool writeXmlFile(const QString& path, const QDomDocument& document);
