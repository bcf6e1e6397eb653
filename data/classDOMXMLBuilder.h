#pragma once
// A small element-tree builder for qbXML requests: text placed ahead of the
// tree (the xml declaration and the DOCTYPE), then the elements, serialised
// without white space and with markup characters escaped.

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <cstdint>

class classDOMXMLBuilder {
public:
    QString GetXML() const;
    void Init();
    // Appends "<", the text and ">" to the text ahead of the tree.
    void AddTagTopLevel(const QString& topLevelStr);
    // A new element: the document element first, then a child of the current
    // element; it becomes the current element.
    void AddAggregateTagOnly(const QString& inputTag);
    void AddAggregate(const QString& inputTag, const QStringList& attNameArray, const QStringList& attValueArray,
                      int16_t attCount);
    // The parent of the current element becomes current.
    void AddEndAggregate(const QString& inputTag);
    // A child element with a text; the current element stays.
    void AddElement(const QString& inTag, const QString& value);

private:
    void place(QDomElement e);

    QDomDocument m_objDoc;
    QDomElement m_objCurrentNode;
    QString m_sTopLevel;
    bool m_bNoElementYet = true;
};
