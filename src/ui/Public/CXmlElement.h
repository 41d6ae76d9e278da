#pragma once

#include <QDomElement>
#include <QString>

#include <string>

// One element of the shared XML document, copied by value (copies refer to the same node). Narrow
// strings are UTF-8. Reading or changing a null element gives the failure value.
class CXmlElement
{
public:
    CXmlElement() = default;
    explicit CXmlElement(const QDomElement& element) : m_element(element) {}

    // Loads the shared document and becomes its root; unchanged on failure.
    bool Load(const QString& strPath);
    // Saves the shared document, whatever element it is called on.
    bool Save(const QString& strPath) const;
    // Starts a new shared document with this root.
    bool CreateRoot(const std::string& strName);
    CXmlElement AddChild(const std::string& strName);
    int GetChildCount() const;
    CXmlElement GetChild(int iIndex) const;
    // The first element of that name anywhere below, in document order.
    CXmlElement FindChild(const std::string& strName) const;
    std::string GetName() const;
    bool SetValue(const std::string& strValue);
    bool GetValue(std::string& strValue) const;
    bool GetValue(int& iValue) const;
    bool SetAttribute(const QString& strName, const QString& strValue);
    bool GetAttribute(const std::string& strName, std::string& strValue) const;
    bool GetAttribute(const std::string& strName, int& iValue) const;

    bool IsNull() const { return m_element.isNull(); }
    const QDomElement& Element() const { return m_element; }

private:
    // The first text or CDATA child; null when there is none.
    QDomText FirstTextChild() const;

    QDomElement m_element;
};
