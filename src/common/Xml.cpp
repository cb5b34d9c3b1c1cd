#include "common/Xml.h"

#include "common/FileHelpers.h"

QDomElement appendElement(QDomNode parent, const QString& tag)
{
    return parent.appendChild(parent.ownerDocument().createElement(tag)).toElement();
}

void appendCData(QDomElement element, const QString& text)
{
    // Code such as "a[b[0]]>1" holds the end mark of a section, which is therefore split over two sections.
    for (int start = 0; start < text.size();) {
        const int mark = text.indexOf("]]>", start);
        const int end = mark < 0 ? text.size() : mark + 2;
        element.appendChild(element.ownerDocument().createCDATASection(text.mid(start, end - start)));
        start = end;
    }
}

void appendTextElement(const QDomElement& parent, const QString& tag, const QString& text)
{
    if (!text.isEmpty())
        appendCData(appendElement(parent, tag), text);
}

bool writeXmlFile(const QString& path, const QDomDocument& document)
{
    return writeFile(path, document.toByteArray(1));
}
