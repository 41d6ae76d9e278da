#pragma once

#include "MarkupText.h"
#include "SavedPositionMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vexmira
{

class ElementPositionTree;
class MarkupToken;
struct ElementPosition;

// The system's XML reader and writer. One document is held as one text string plus a compact tree
// of element offsets into it; a cursor of three positions (parent, main, child) moves through the
// tree and names, attributes and data are read straight out of the text. Parsing is tolerant: damage
// is flagged and described in the result text, never a reason to stop.
class CXmlMarkup
{
public:
    // Node types, as FindNode returns them.
    enum NodeType : int32_t
    {
        XNT_ELEMENT = 1,
        XNT_TEXT = 2,
        XNT_WHITESPACE = 4,
        XNT_CDATA_SECTION = 8,
        XNT_PROCESSING_INSTRUCTION = 16,
        XNT_COMMENT = 32,
        XNT_DOCUMENT_TYPE = 64,
        XNT_LONE_END_TAG = 128,
        XNT_BAD = 32768,
    };

    // Flags of the editing operations.
    enum NodeFlag : int32_t
    {
        XNF_CDATA = 0x01,
        XNF_NO_LINES = 0x02,
        XNF_SPACE_BEFORE_SLASH = 0x04,
        XNF_KEEP_REFS = 0x08,
        XNF_NO_END = 0x10,
        XNF_ESCAPE_QUOTES = 0x100,
        XNF_REPLACE = 0x1000,
        XNF_BEFORE = 0x2000,
        XNF_CHILD = 0x4000,
    };

    // Document flags: the signature a file was read with, and so is written with.
    enum DocFlag : int32_t
    {
        XDF_UTF16LE = 0x01,
        XDF_UTF8_BOM = 0x04,
        XDF_IGNORE_CASE = 0x08,
        XDF_READING = 0x10,
        XDF_WRITING = 0x20,
        XDF_UTF16BE = 0x80,
    };

    // Which attributes AddResult writes.
    enum ResultBit : int32_t
    {
        RB_COUNT = 0x01,
        RB_TYPE = 0x02,
        RB_N = 0x04,
        RB_ENCODING = 0x08,
        RB_LENGTH = 0x10,
        RB_MODIFY = 0x20,
        RB_MSG = 0x40,
    };

    CXmlMarkup();
    explicit CXmlMarkup(const std::string& strText);
    // Takes the text over instead of copying it.
    explicit CXmlMarkup(std::string&& strText);
    CXmlMarkup(const CXmlMarkup& other);
    CXmlMarkup& operator=(const CXmlMarkup& other);
    ~CXmlMarkup();

    // Whole document.
    bool SetDocText(const std::string& strText);
    bool SetDocText(std::string&& strText); // takes the text over instead of copying it
    bool SetDocText();                      // empties the document and releases its storage
    const std::string& GetDocText() const { return m_strDoc; }
    bool IsWellFormed() const;
    bool Load(const std::string& strPath);
    bool Save(const std::string& strPath);
    const std::string& GetResult() const { return m_strResult; }
    std::string GetErrorText() const;
    int32_t GetDocFlags() const { return m_nDocFlags; }

    // Cursor.
    bool FindElement(const std::string& strName = std::string());
    bool FindChildElement(const std::string& strName = std::string());
    bool EnterElement();
    bool LeaveElement();
    void ResetPosition();
    int32_t FindNode(int32_t nTypeMask = 0);
    int32_t GetNodeType() const { return m_nNodeType; }

    // Reading.
    std::string GetTagName() const;
    std::string GetData() const;
    std::string GetElementContent() const;
    std::string GetSubDocument() const;
    std::string GetAttribute(const std::string& strName) const;
    bool GetNthAttribute(int32_t n, std::string& strName, std::string& strValue) const;
    std::string GetAttributeName(int32_t n) const;
    std::string GetElementPath() const;
    bool SavePosition(const std::string& strName = std::string(), int32_t nMap = 0);
    bool RestorePosition(const std::string& strName = std::string(), int32_t nMap = 0);
    bool SetPositionMapSize(int32_t nSize, int32_t nMap = 0);

    // Editing.
    bool AddElement(const std::string& strName, const std::string& strValue = std::string(),
                    int32_t nFlags = 0);
    bool AddElement(const std::string& strName, int32_t nValue, int32_t nFlags = 0);
    bool SetAttribute(const std::string& strName, const std::string& strValue, int32_t nFlags = 0);
    bool SetAttribute(const std::string& strName, int32_t nValue, int32_t nFlags = 0);
    bool SetData(const std::string& strValue, int32_t nFlags = 0);
    bool SetData(int32_t nValue, int32_t nFlags = 0);
    bool SetElementContent(const std::string& strMarkup);
    bool AddSubDocument(const std::string& strMarkup, int32_t nFlags = 0);
    bool AddNode(int32_t nNodeType, const std::string& strText, int32_t nFlags = 0);
    bool RemoveElement();
    bool RemoveChildElement();
    bool RemoveNode();

    // Files and encodings.
    static bool ReadTextFile(const std::string& strPath, std::string& strDoc,
                             std::string* pstrResult = nullptr, int32_t* pnDocFlags = nullptr,
                             std::string* pstrEncoding = nullptr);
    static bool WriteTextFile(const std::string& strPath, const std::string& strDoc,
                              std::string* pstrResult = nullptr, int32_t* pnDocFlags = nullptr,
                              std::string* pstrEncoding = nullptr);
    static std::string GetDeclaredEncoding(const std::string& strText);
    static int32_t CodePageOfEncoding(const std::string& strEncoding);
    static bool CanConvert(const std::string& strEncodingA, const std::string& strEncodingB);
    static std::string Utf8ToAnsi(const std::string& strUtf8, bool* pbFailed = nullptr);
    static std::string AnsiToUtf8(const std::string& strAnsi);

    // Text helpers.
    static std::string EscapeText(const std::string& strText, int32_t nFlags = 0)
    {
        return MarkupText::EscapeText(strText.c_str(), nFlags);
    }
    static std::string UnescapeText(const char* pText, int32_t nLength = -1, int32_t nFlags = 0)
    {
        return MarkupText::UnescapeText(pText, nLength, nFlags);
    }
    static std::string EncodeCdataSection(const std::string& strText)
    {
        return MarkupText::EncodeCdataSection(strText.c_str());
    }
    static bool DetectUtf8(const char* pText, int32_t nLength, int32_t* pnNonAscii = nullptr,
                           bool* pbErrorAtEnd = nullptr)
    {
        return MarkupText::DetectUtf8(pText, nLength, pnNonAscii, pbErrorAtEnd);
    }
    static int32_t DecodeCharUtf8(const char*& pCursor, const char* pEnd = nullptr)
    {
        return MarkupText::DecodeCharUtf8(pCursor, pEnd);
    }
    static void EncodeCharUtf8(int32_t nCode, char* pBuffer, int32_t& nCount)
    {
        MarkupText::EncodeCharUtf8(nCode, pBuffer, nCount);
    }
    static int32_t DecodeCharUtf16(const uint16_t*& pCursor, const uint16_t* pEnd = nullptr)
    {
        return MarkupText::DecodeCharUtf16(pCursor, pEnd);
    }
    static void EncodeCharUtf16(int32_t nCode, uint16_t* pBuffer, int32_t& nCount)
    {
        MarkupText::EncodeCharUtf16(nCode, pBuffer, nCount);
    }
    static int32_t Utf16ToUtf8(const uint16_t* pText, char* pBuffer, int32_t nBufferSize)
    {
        return MarkupText::Utf16ToUtf8(pText, pBuffer, nBufferSize);
    }
    static int32_t Utf8ToUtf16(uint16_t* pBuffer, const char* pText, int32_t nLength)
    {
        return MarkupText::Utf8ToUtf16(pBuffer, pText, nLength);
    }

    // Appends one result element to a result text (kept under 1,000 bytes).
    static void AddResult(std::string& strResult, const char* pName, const char* pValue = nullptr,
                          int32_t nBits = 0, int32_t nNumber = -1, int32_t nNumber2 = -1);

private:
    struct InsertResult
    {
        int32_t nStart;
        int32_t nDelta;
    };
    // Where the attribute walk of GetNthAttribute stopped, so reading attributes in order scans
    // each tag once. Cleared whenever the text changes.
    struct AttributeWalk
    {
        int32_t nNameStart = -1;
        int32_t nLimit = 0;
        int32_t nNext = 0;   // number of the attribute that begins at nResume
        int32_t nResume = 0; // where it begins
    };
    enum AdjustMode
    {
        ADJUST_AFTER,  // the change lies after the anchor element
        ADJUST_BEFORE, // the change lies before the anchor element
        ADJUST_INSIDE, // the change lies inside the anchor, before all its children
    };

    ElementPosition& Elem(int32_t i) const;
    bool Parse();
    int32_t ParseElements(int32_t iPosParent, MarkupToken& token, int32_t nTextLength,
                          std::string& strResult);
    void CloseUnended(int32_t iPosParseParent, int32_t iPos, const std::string& strName, int32_t nOffset2,
                      std::string& strResult);
    int32_t NewPos();
    void SetPosition(int32_t iPosParent, int32_t iPos, int32_t iPosChild);
    int32_t FindElem(int32_t iPosParent, int32_t iPos, const std::string& strPath) const;
    std::string TagNameAt(int32_t iPos) const;
    std::string EndTagNameAt(int32_t iPos) const;
    std::string AttributeAt(int32_t nStart, int32_t nLimit, const char* pName, int32_t n,
                            std::string* pstrName) const;
    bool CursorTagBounds(int32_t& nNameStart, int32_t& nLimit) const;

    // Editing internals.
    void ReplaceDoc(int32_t nOffset, int32_t nReplace, const std::string& strInsert);
    void AdjustOffsets(int32_t iAnchor, int32_t nShift, AdjustMode eMode);
    void AdjustAroundNode(int32_t iPosParent, int32_t iPosBefore, int32_t nShift);
    void ShiftSubtree(int32_t iRoot, int32_t nShift);
    InsertResult InsertText(int32_t iPosParent, int32_t iPosRef, bool bOnNode, int32_t nFlags,
                            std::string strText);
    int32_t ElementBefore(int32_t iPosParent, int32_t iPosRef, bool bOnNode, int32_t nFlags) const;
    int32_t PrevSibling(int32_t iPos) const;
    int32_t LastChild(int32_t iPos) const;
    void LinkAfter(int32_t iPosParent, int32_t iPosAfter, int32_t iPos);
    void Unlink(int32_t iPos);
    void ReleasePos(int32_t iPos);
    void ReleaseSubtree(int32_t iPos);
    void DropReleasedSavedPositions();
    bool RemoveElementAt(int32_t iPos, bool bWithSpace, int32_t& iPosPrevOut);
    SavedPositionMap* GetPositionMap(int32_t nMap, bool bCreate, int32_t nBuckets);

    std::string m_strDoc;
    std::string m_strResult;
    int32_t m_iPosParent = 0;
    int32_t m_iPos = 0;
    int32_t m_iPosChild = 0;
    int32_t m_iPosFree = 1;
    int32_t m_iPosDeleted = 0;
    int32_t m_nNodeType = 0;
    int32_t m_nNodeOffset = 0;
    int32_t m_nNodeLength = 0;
    int32_t m_nDocFlags = 0;
    std::vector<SavedPositionMap> m_vecSavedPositionMaps;
    std::unique_ptr<ElementPositionTree> m_pTree;
    mutable AttributeWalk m_attributeWalk;
};

} // namespace Vexmira
