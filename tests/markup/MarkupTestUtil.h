#pragma once

#include "Public/Markup/CXmlMarkup.h"

#include <string>

namespace MarkupTestUtil
{

// Every element, depth first, with its name, attributes and raw content, as read through the cursor.
// Two documents with equal descriptions have equal trees over their texts.
inline void DescribeLevel(Vexmira::CXmlMarkup& xml, int iDepth, std::string& strOut)
{
    while (xml.FindElement())
    {
        strOut += std::string(static_cast<size_t>(iDepth) * 2, ' ') + xml.GetTagName();
        std::string strName;
        std::string strValue;
        for (int i = 0; xml.GetNthAttribute(i, strName, strValue); ++i)
            strOut += " @" + strName + "=" + strValue;
        strOut += " [" + xml.GetElementContent() + "] " + xml.GetElementPath() + "\n";
        if (xml.EnterElement())
        {
            DescribeLevel(xml, iDepth + 1, strOut);
            xml.LeaveElement();
        }
    }
}

inline std::string DescribeTree(Vexmira::CXmlMarkup xml)
{
    xml.ResetPosition();
    std::string strOut;
    DescribeLevel(xml, 0, strOut);
    return strOut;
}

// The tree kept through edits must be the one a fresh parse of the text builds.
inline std::string DescribeReparsed(const Vexmira::CXmlMarkup& xml)
{
    return DescribeTree(Vexmira::CXmlMarkup(xml.GetDocText()));
}

} // namespace MarkupTestUtil
