#pragma once

#include "Public/Markup/CXmlMarkup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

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

// A fresh folder per test for files to load and save.
class TempFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("vx_markup_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const std::string& strName, const std::string& strBytes)
    {
        const std::string strPath = (m_dir / strName).string();
        std::ofstream(strPath, std::ios::binary) << strBytes;
        return strPath;
    }
    static std::string Read(const std::string& strPath)
    {
        std::ifstream file(strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_dir;
};

} // namespace MarkupTestUtil
