/*
 * Builds an XML document with a cursor: AddAggregate and AddAggregateTagOnly open an element and
 * step into it, AddElement adds a leaf without moving, and AddEndAggregate steps back out. GetXML
 * puts the collected top-level text before the serialised tree, and Init starts afresh.
 */
#include "data/classDOMXMLBuilder.h"

QString classDOMXMLBuilder::GetXML() const { return m_sTopLevel + m_objDoc.toString(-1); }

void classDOMXMLBuilder::Init()
{
    m_objDoc = QDomDocument();
    m_objCurrentNode = QDomElement();
    m_sTopLevel.clear();
    m_bNoElementYet = true;
}

void classDOMXMLBuilder::AddTagTopLevel(const QString& topLevelStr)
{
    m_sTopLevel += QLatin1Char('<') + topLevelStr + QLatin1Char('>');
}

void classDOMXMLBuilder::place(QDomElement e)
{
    // The first element has no current element to hang under, so it goes to the document itself.
    // QDomElement is a handle, so the copy kept as current is the same node.
    if (m_bNoElementYet) {
        m_objDoc.appendChild(e);
        m_bNoElementYet = false;
    } else {
        m_objCurrentNode.appendChild(e);
    }
    m_objCurrentNode = e;
}

void classDOMXMLBuilder::AddAggregateTagOnly(const QString& inputTag) { place(m_objDoc.createElement(inputTag)); }

void classDOMXMLBuilder::AddAggregate(const QString& inputTag, const QStringList& attNameArray,
                                      const QStringList& attValueArray, int16_t attCount)
{
    QDomElement e = m_objDoc.createElement(inputTag);
    // value(i) gives an empty string past a list's end, so a short value list yields empty
    // attributes.
    for (int i = 0; i < attCount; ++i)
        e.setAttribute(attNameArray.value(i), attValueArray.value(i));
    place(e);
}

void classDOMXMLBuilder::AddEndAggregate(const QString& /*inputTag*/)
{
    // The tag is not compared with the open element. The document element's parent is no element,
    // so closing it leaves no current one.
    const QDomNode parent = m_objCurrentNode.parentNode();
    m_objCurrentNode = parent.isElement() ? parent.toElement() : QDomElement();
}

void classDOMXMLBuilder::AddElement(const QString& inTag, const QString& value)
{
    QDomElement e = m_objDoc.createElement(inTag);
    // An empty value adds no text node, so the element is written as an empty tag.
    if (!value.isEmpty())
        e.appendChild(m_objDoc.createTextNode(value));
    m_objCurrentNode.appendChild(e);
}
