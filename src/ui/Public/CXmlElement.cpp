/*
 * Reads and edits elements of the document that CXmlDocument holds. Load and CreateRoot replace
 * that document and point this object at its root; AddChild, GetChild and FindChild hand out
 * further elements, null ones when there is nothing to give, so a chain of calls ends in a failure
 * value. Changes are refused off the GUI thread, while the plain getters make no such check. Text
 * is converted between UTF-8 and QString at this boundary.
 */
#include "CXmlElement.h"

#include "CXmlDocument.h"

#include <QDomDocument>

namespace
{
QString FromUtf8(const std::string& str)
{
    return QString::fromUtf8(str.data(), static_cast<qsizetype>(str.size()));
}
} // namespace

bool CXmlElement::Load(const QString& strPath)
{
    // Loading replaces the shared document, so elements taken from the earlier one are no longer
    // part of what Save writes.
    CXmlDocument* pHolder = CXmlDocument::GetInstance();
    if (!pHolder->Load(strPath))
    {
        return false;
    }
    m_element = pHolder->GetDocument()->documentElement();
    return true;
}

bool CXmlElement::Save(const QString& strPath) const
{
    return CXmlDocument::GetInstance()->Save(strPath);
}

bool CXmlElement::CreateRoot(const std::string& strName)
{
    QDomDocument* pDoc = CXmlDocument::GetInstance()->NewDocument();
    if (pDoc == nullptr)
    {
        return false;
    }
    // The declaration has to stand before the root element, so it is appended first.
    pDoc->appendChild(pDoc->createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    m_element = pDoc->createElement(FromUtf8(strName));
    pDoc->appendChild(m_element);
    return true;
}

CXmlElement CXmlElement::AddChild(const std::string& strName)
{
    if (m_element.isNull() || !CXmlDocument::CheckThread("AddChild"))
    {
        return CXmlElement();
    }
    // The node is created by the document it will live in. The returned element refers to the
    // appended node, so filling it later changes the tree.
    QDomElement child = m_element.ownerDocument().createElement(FromUtf8(strName));
    m_element.appendChild(child);
    return CXmlElement(child);
}

int CXmlElement::GetChildCount() const
{
    int iCount = 0;
    // Steps over elements only: text and comments between them are not counted, which matches the
    // indexes GetChild takes.
    for (QDomElement child = m_element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
    {
        ++iCount;
    }
    return iCount;
}

CXmlElement CXmlElement::GetChild(int iIndex) const
{
    if (iIndex < 0)
    {
        return CXmlElement();
    }
    QDomElement child = m_element.firstChildElement();
    // Stops at the null element past the end: with two children, index 2 takes two steps and
    // returns null.
    for (int i = 0; i < iIndex && !child.isNull(); ++i)
    {
        child = child.nextSiblingElement();
    }
    return CXmlElement(child);
}

CXmlElement CXmlElement::FindChild(const std::string& strName) const
{
    if (m_element.isNull())
    {
        return CXmlElement();
    }
    // Searches all levels, so a grandchild comes before a later direct child of the same name.
    const QDomNodeList found = m_element.elementsByTagName(FromUtf8(strName));
    return found.isEmpty() ? CXmlElement() : CXmlElement(found.at(0).toElement());
}

std::string CXmlElement::GetName() const
{
    return m_element.isNull() ? std::string() : m_element.tagName().toUtf8().toStdString();
}

QDomText CXmlElement::FirstTextChild() const
{
    for (QDomNode node = m_element.firstChild(); !node.isNull(); node = node.nextSibling())
    {
        // CDATA sections are text nodes too.
        if (node.isText())
        {
            return node.toText();
        }
    }
    return QDomText();
}

bool CXmlElement::SetValue(const std::string& strValue)
{
    if (m_element.isNull() || !CXmlDocument::CheckThread("SetValue"))
    {
        return false;
    }
    QDomText text = FirstTextChild();
    if (!text.isNull())
    {
        // Replaces the text in place, leaving child elements and their order alone.
        text.setData(FromUtf8(strValue));
    }
    else
    {
        m_element.appendChild(m_element.ownerDocument().createTextNode(FromUtf8(strValue)));
    }
    return true;
}

bool CXmlElement::GetValue(std::string& strValue) const
{
    strValue.clear();
    const QDomText text = FirstTextChild();
    if (text.isNull())
    {
        return false;
    }
    strValue = text.data().toUtf8().toStdString();
    return true;
}

bool CXmlElement::GetValue(int& iValue) const
{
    const QDomText text = FirstTextChild();
    if (text.isNull())
    {
        // Missing text sets -1, whereas the int form of GetAttribute leaves its output untouched,
        // so a default set by the caller survives there.
        iValue = -1;
        return false;
    }
    iValue = text.data().toInt(nullptr, 10);
    return true;
}

bool CXmlElement::SetAttribute(const QString& strName, const QString& strValue)
{
    if (m_element.isNull() || !CXmlDocument::CheckThread("SetAttribute"))
    {
        return false;
    }
    m_element.setAttribute(strName, strValue);
    return true;
}

bool CXmlElement::GetAttribute(const std::string& strName, std::string& strValue) const
{
    const QString strText = m_element.attribute(FromUtf8(strName));
    strValue = strText.toUtf8().toStdString();
    // An attribute that is present but empty counts as missing.
    return !strText.isEmpty();
}

bool CXmlElement::GetAttribute(const std::string& strName, int& iValue) const
{
    const QString strText = m_element.attribute(FromUtf8(strName));
    if (strText.isEmpty())
    {
        return false;
    }
    iValue = strText.toInt(nullptr, 10);
    return true;
}
