/*
 * Holds an XML text as one string and a tree of records with the byte offsets of its elements, and
 * reads, walks and edits the text through both. Parse rebuilds the tree; record 0 is a virtual
 * root over the whole text, and index 0 also means none in links. The cursor is a parent, a
 * current and a child index, plus a byte range on a node other than an element. An edit replaces
 * bytes, relinks records and shifts later offsets, so text and tree must change together. Problems
 * gather in m_strResult, itself markup.
 */
#include "CXmlMarkup.h"

#include "ElementPositionTree.h"
#include "MarkupByteClass.h"
#include "MarkupFile.h"
#include "MarkupNode.h"
#include "MarkupToken.h"
#include "TextConverter.h"

#include <algorithm>
#include <cstring>

namespace Vexmira
{

namespace
{

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text between a node's opening and closing markers; empty when the node is shorter than both.
std::string Inner(const std::string& strDoc, int32_t nOffset, int32_t nLength, int32_t nOpen, int32_t nClose)
{
    if (nLength < nOpen + nClose)
        return std::string();
    // "<!--a-->" has 8 bytes; with markers of 4 and 3 this returns the single byte at offset 4.
    return strDoc.substr(static_cast<size_t>(nOffset + nOpen), static_cast<size_t>(nLength - nOpen - nClose));
}

// An empty path, "a/b", "/a" and "//a" give the first four kinds in this order. FindElem searches
// for the first two only.
enum PathKind
{
    PATH_ANY,
    PATH_RELATIVE,
    PATH_ABSOLUTE,
    PATH_ANYWHERE,
    PATH_INVALID,
};

// The zero byte is no word byte, which is what stops SkipPathWord at the end of the string.
bool IsPathWordByte(char c)
{
    return c && c != ' ' && c != '=' && c != '/' && c != '[' && c != ']';
}

const char* SkipPathWord(const char* p)
{
    while (IsPathWordByte(*p))
        ++p;
    return p;
}

// Checks the syntax of a path; only its first step's name is used by the element search.
PathKind ClassifyPath(const std::string& strPath)
{
    if (strPath.empty())
        return PATH_ANY;
    const char* p = strPath.c_str();
    PathKind eKind = PATH_RELATIVE;
    if (p[0] == '/' && p[1] == '/')
    {
        eKind = PATH_ANYWHERE;
        p += 2;
    }
    else if (p[0] == '/')
    {
        eKind = PATH_ABSOLUTE;
        p += 1;
    }
    if (!*p)
        return PATH_INVALID;
    // Each round reads one step: a name, an optional bracket part, then a slash or the end.
    // "a[2]/b" takes two rounds. A trailing slash as in "a/" starts a round with no name and is
    // refused there.
    for (;;)
    {
        const char* pWord = p;
        p = SkipPathWord(p);
        if (p == pWord)
            return PATH_INVALID;
        if (*p == '[')
        {
            ++p;
            // Only digits may follow the first one: "[12]" passes, while "[2a]" stops at the
            // letter and fails the test for the closing bracket.
            if (*p >= '1' && *p <= '9')
            {
                while (*p >= '0' && *p <= '9')
                    ++p;
            }
            else if (*p == '@')
            {
                ++p;
                const char* pName = p;
                p = SkipPathWord(p);
                if (p == pName)
                    return PATH_INVALID;
                // The value is optional, so "[@id]" is as valid as "[@id=5]".
                if (*p == '=')
                {
                    ++p;
                    if (*p == '\'' || *p == '"')
                    {
                        // A quoted value may contain ']' because only the same quote ends it;
                        // without its closing quote the path is invalid. An unquoted value runs up
                        // to the bracket.
                        const char cQuote = *p++;
                        while (*p && *p != cQuote)
                            ++p;
                        if (!*p)
                            return PATH_INVALID;
                        ++p;
                    }
                    else
                    {
                        while (*p && *p != ']')
                            ++p;
                    }
                }
            }
            else
            {
                const char* pChild = p;
                p = SkipPathWord(p);
                if (p == pChild)
                    return PATH_INVALID;
            }
            if (*p != ']')
                return PATH_INVALID;
            ++p;
        }
        if (*p == '/')
        {
            // A path that starts with "//" may have one step only, so "//a/b" is refused.
            if (eKind == PATH_ANYWHERE)
                return PATH_INVALID;
            ++p;
            // An attribute step must be the last: "a/@id" is valid, "a/@id/b" is not.
            if (*p == '@')
            {
                ++p;
                const char* pName = p;
                p = SkipPathWord(p);
                if (p == pName || *p)
                    return PATH_INVALID;
                return eKind;
            }
            continue;
        }
        return *p ? PATH_INVALID : eKind;
    }
}

} // namespace

// The tree must exist before SetDocText runs, because Parse grows it and writes record 0. The
// other constructors keep the same order.
CXmlMarkup::CXmlMarkup() : m_pTree(std::make_unique<ElementPositionTree>())
{
    SetDocText();
}

CXmlMarkup::CXmlMarkup(const std::string& strText) : m_pTree(std::make_unique<ElementPositionTree>())
{
    SetDocText(strText);
}

CXmlMarkup::CXmlMarkup(std::string&& strText) : m_pTree(std::make_unique<ElementPositionTree>())
{
    SetDocText(std::move(strText));
}

CXmlMarkup::CXmlMarkup(const CXmlMarkup& other) : m_pTree(std::make_unique<ElementPositionTree>())
{
    *this = other;
}

// Records refer to each other by index and to the text by offset, so copying both unchanged keeps
// cursor, links and saved positions valid in the copy.
CXmlMarkup& CXmlMarkup::operator=(const CXmlMarkup& other)
{
    if (this == &other)
        return *this;
    m_strDoc = other.m_strDoc;
    m_strResult = other.m_strResult;
    m_iPosParent = other.m_iPosParent;
    m_iPos = other.m_iPos;
    m_iPosChild = other.m_iPosChild;
    m_iPosFree = other.m_iPosFree;
    m_iPosDeleted = other.m_iPosDeleted;
    m_nNodeType = other.m_nNodeType;
    m_nNodeOffset = other.m_nNodeOffset;
    m_nNodeLength = other.m_nNodeLength;
    m_nDocFlags = other.m_nDocFlags;
    m_vecSavedPositionMaps = other.m_vecSavedPositionMaps;
    m_pTree->CopyFrom(*other.m_pTree, other.m_iPosFree);
    // The remembered attribute scan belongs to the text that was just replaced.
    m_attributeWalk = AttributeWalk();
    return *this;
}

CXmlMarkup::~CXmlMarkup() = default;

// Only this file looks records up, so the lookup can be inlined.
inline ElementPosition& CXmlMarkup::Elem(int32_t i) const
{
    return (*m_pTree)[i];
}

bool CXmlMarkup::SetDocText(const std::string& strText)
{
    m_strDoc = strText;
    m_strResult.clear();
    return Parse();
}

bool CXmlMarkup::SetDocText(std::string&& strText)
{
    m_strDoc = std::move(strText);
    m_strResult.clear();
    return Parse();
}

// Swapping with a temporary gives the text's memory back, which clear() need not do, and the
// records are released too. Parse then sets up a small tree again, so the empty object can be used
// at once.
bool CXmlMarkup::SetDocText()
{
    std::string().swap(m_strDoc);
    m_pTree->Release();
    m_strResult.clear();
    return Parse();
}

// True needs a parse without structural errors and exactly one element at the top level. An empty
// text has no element there and so is not well formed.
bool CXmlMarkup::IsWellFormed() const
{
    if (!m_pTree->GetCapacity())
        return false;
    const ElementPosition& root = Elem(0);
    return !(root.nFlags & EP_ILL_FORMED) && root.iFirstChild && !Elem(root.iFirstChild).iNext;
}

// Returns the index of a cleared record at the end of those in use. The tree may grow in here, and
// callers take their reference to the new record only afterwards. A full tree of 8 records grows
// to 12; the second operand of max guarantees at least one more when half rounds down to 0.
int32_t CXmlMarkup::NewPos()
{
    if (m_iPosFree >= m_pTree->GetCapacity())
        m_pTree->Grow(std::max(m_iPosFree + m_iPosFree / 2, m_iPosFree + 1));
    const int32_t iPos = m_iPosFree++;
    Elem(iPos) = ElementPosition{};
    return iPos;
}

// Also clears the node range, so code that puts the cursor on a text, comment or other node must
// set offset, length and type after this call.
void CXmlMarkup::SetPosition(int32_t iPosParent, int32_t iPos, int32_t iPosChild)
{
    m_iPosParent = iPosParent;
    m_iPos = iPos;
    m_iPosChild = iPosChild;
    m_nNodeOffset = 0;
    m_nNodeLength = 0;
    m_nNodeType = iPos ? XNT_ELEMENT : 0;
}

// ---------------------------------------------------------------------------------------------
// Parsing and the result report

bool CXmlMarkup::Parse()
{
    // The remembered scan, the cursor and the saved positions hold offsets or indices of the
    // previous text and tree, so they go before the new parse. m_strResult is not cleared here:
    // Load has already put the read report in it, and the parse results are added to that.
    m_attributeWalk = AttributeWalk();
    SetPosition(0, 0, 0);
    m_vecSavedPositionMaps.clear();
    // Index 0 stays reserved for the virtual root, so the first element gets index 1.
    m_iPosFree = 1;
    // Starts with one record per 64 bytes and 8 more: a text of 6400 bytes gets room for 108.
    // NewPos extends this when elements are shorter.
    m_pTree->Grow(static_cast<int32_t>(m_strDoc.size() / 64 + 8));
    m_iPosDeleted = 0;
    Elem(0) = ElementPosition{};
    if (!m_strDoc.empty())
    {
        const int32_t nLength = static_cast<int32_t>(m_strDoc.size());
        MarkupToken token(m_strDoc.c_str(), m_nDocFlags);
        const int32_t iPosRoot = ParseElements(0, token, nLength, m_strResult);
        // The virtual root spans the whole text, so edits can treat top-level elements like the
        // children of any other parent.
        Elem(0).nLength = nLength;
        if (iPosRoot)
        {
            if (Elem(iPosRoot).iNext)
                AddResult(m_strResult, "root_has_sibling");
        }
        else
            AddResult(m_strResult, "no_root_element");
    }
    SetPosition(0, 0, 0);
    return IsWellFormed();
}

// Builds the records for one text below iPosParent and returns the first one, 0 when there is
// none. A stack of open tags decides where each element belongs. Errors do not stop the parse:
// they are reported and flagged on iPosParent. Offsets count from the start of the token's text,
// so a caller that parses a fragment must shift them to its place in the document.
int32_t CXmlMarkup::ParseElements(int32_t iPosParent, MarkupToken& token, int32_t nTextLength,
                                  std::string& strResult)
{
    // The name is kept as a position in the text, not copied, since it is needed only to compare
    // it with end tags and in reports.
    struct OpenTag
    {
        int32_t nNameStart;
        int32_t nNameLength;
        int32_t iPos;
    };
    std::vector<OpenTag> vecOpen;
    vecOpen.reserve(7);
    int32_t iPosFirst = 0;
    int32_t iPosCurrent = iPosParent;
    const int32_t nParentLevel = Elem(iPosParent).Level();
    const auto fnOpenName = [&](const OpenTag& tag)
    { return std::string(token.m_pText + tag.nNameStart, static_cast<size_t>(tag.nNameLength)); };

    MarkupNode node;
    for (;;)
    {
        const int32_t nType = token.ScanNode(node);
        if (nType == XNT_ELEMENT)
        {
            const int32_t iPos = NewPos();
            ElementPosition& elem = Elem(iPos);
            elem.nStart = node.nStart;
            elem.nStartTagLength = node.nLength;
            elem.nLength = node.nLength;
            // The first elements get the level of iPosParent itself, not one more. Top elements of
            // a document thus have level 0, and callers that parse under a temporary record give
            // it the level its children need.
            elem.SetLevel(nParentLevel + static_cast<int32_t>(vecOpen.size()));
            LinkAfter(iPosCurrent, LastChild(iPosCurrent), iPos);
            // Until its end tag arrives an element counts as just its start tag. An empty tag is
            // complete already and does not become the parent of what follows.
            if (!(node.nNodeFlags & MarkupNode::EMPTY_TAG))
            {
                vecOpen.push_back({token.m_nL, std::max(token.Length(), 0), iPos});
                iPosCurrent = iPos;
            }
            if (!iPosFirst)
                iPosFirst = iPos;
        }
        else if (nType == MST_END_TAG)
        {
            // Looks from the innermost open tag outwards for the same name. In "<a><b></a>" the
            // end tag matches a at depth 0, so b is closed as unended first. When no open tag
            // matches, the end tag is reported as lone and the stack stays as it is.
            int32_t nDepth = static_cast<int32_t>(vecOpen.size()) - 1;
            while (nDepth >= 0 &&
                   !token.Match(token.m_pText + vecOpen[nDepth].nNameStart, vecOpen[nDepth].nNameLength))
                --nDepth;
            if (nDepth < 0)
            {
                Elem(iPosParent).nFlags |= EP_ILL_FORMED;
                // The structural flag goes to the top of this parse, the bad-data flag to the
                // element whose content holds the stray tag.
                Elem(iPosCurrent).nFlags |= EP_BAD_DATA;
                AddResult(strResult, "lone_end_tag", token.GetText().c_str(), 0, node.nStart);
                continue;
            }
            while (static_cast<int32_t>(vecOpen.size()) - 1 > nDepth)
            {
                CloseUnended(iPosParent, vecOpen.back().iPos, fnOpenName(vecOpen.back()), token.m_nL - 1,
                             strResult);
                vecOpen.pop_back();
            }
            ElementPosition& elem = Elem(vecOpen.back().iPos);
            // For "<a>x</a>" at offset 0 the end tag starts at 4 and has 4 bytes, so the length
            // becomes 8.
            elem.nLength = node.nStart + node.nLength - elem.nStart;
            elem.nEndTagLength = node.nLength;
            iPosCurrent = elem.iParent;
            vecOpen.pop_back();
        }
        else if (nType == MST_BAD)
        {
            Elem(iPosParent).nFlags |= EP_ILL_FORMED;
            Elem(iPosCurrent).nFlags |= EP_BAD_DATA;
            // Stops adding once the report has 1000 bytes, so a badly damaged text does not grow
            // it without end. AddResult has the same limit.
            if (strResult.size() < 1000)
                strResult += node.strMessage;
        }
        else if (nType == MST_END_OF_DOCUMENT)
        {
            // Tags still open at the end are closed from the inside out, which CloseUnended relies
            // on: each one is then its parent's last child.
            while (!vecOpen.empty())
            {
                CloseUnended(iPosParent, vecOpen.back().iPos, fnOpenName(vecOpen.back()), nTextLength,
                             strResult);
                vecOpen.pop_back();
            }
            break;
        }
    }
    return iPosFirst;
}

// Reduces an element without an end tag to its start tag and moves its children up behind it. In
// "<a><b><c/></a>" b keeps only "<b>" and c becomes its next sibling inside a. The parse goes on
// with links that still follow the order of the text.
void CXmlMarkup::CloseUnended(int32_t iPosParseParent, int32_t iPos, const std::string& strName,
                              int32_t nOffset2, std::string& strResult)
{
    Elem(iPosParseParent).nFlags |= EP_ILL_FORMED;
    ElementPosition& elem = Elem(iPos);
    const int32_t iPosParent = elem.iParent;
    const int32_t iPosChild = elem.iFirstChild;
    elem.nEndTagLength = 0;
    elem.nLength = elem.nStartTagLength;
    elem.nFlags |= EP_UNENDED;
    elem.iFirstChild = 0;
    // Bad markup after the start tag now lies in the parent's content, so the flag moves there
    // with it.
    if (elem.nFlags & EP_BAD_DATA)
    {
        elem.nFlags &= ~EP_BAD_DATA;
        Elem(iPosParent).nFlags |= EP_BAD_DATA;
    }
    if (iPosChild)
    {
        // The element is its parent's last child: its children follow it as siblings.
        const int32_t iPosLast = Elem(iPosChild).iPrev;
        elem.iNext = iPosChild;
        Elem(iPosChild).iPrev = iPos;
        Elem(iPosChild).nFlags &= ~EP_FIRST;
        for (int32_t i = iPosChild; i; i = Elem(i).iNext)
            Elem(i).iParent = iPosParent;
        // The first child's iPrev names the last child, and that is now the last of the children
        // moved up. This also holds when the unended element is itself the first child.
        Elem(Elem(iPosParent).iFirstChild).iPrev = iPosLast;
    }
    AddResult(strResult, "unended_start_tag", strName.c_str(), 0, Elem(iPos).nStart, nOffset2);
}

// Appends one item to a report, or with RB_MODIFY adds attributes to an item already in it. pValue
// becomes the attribute chosen by the bits, "tagname" by default. A number of -1 is left out
// unless a bit names it as n, count or length.
void CXmlMarkup::AddResult(std::string& strResult, const char* pName, const char* pValue, int32_t nBits,
                           int32_t nNumber, int32_t nNumber2)
{
    if (strResult.size() >= 1000)
        return;
    // The report is parsed like any other text, so this nests: a report with two items makes the
    // helper note root_has_sibling in its own report. That one starts empty, and an empty text
    // reports nothing, which ends the nesting.
    CXmlMarkup result(strResult);
    if (nBits & RB_MODIFY)
    {
        if (!result.FindElement(pName))
            return;
    }
    else
        result.AddElement(pName, std::string(), XNF_NO_LINES);
    if (pValue)
    {
        const char* pAttribute = "tagname";
        if (nBits & RB_TYPE)
            pAttribute = "type";
        else if (nBits & RB_ENCODING)
            pAttribute = "encoding";
        else if (nBits & RB_MSG)
            pAttribute = "msg";
        result.SetAttribute(pAttribute, pValue);
    }
    if (nBits & RB_N)
        result.SetAttribute("n", nNumber);
    else if (nBits & RB_COUNT)
        result.SetAttribute("count", nNumber);
    else if (nBits & RB_LENGTH)
        result.SetAttribute("length", nNumber);
    else if (nNumber != -1)
        result.SetAttribute("offset", nNumber);
    if (nNumber2 != -1)
        result.SetAttribute("offset2", nNumber2);
    strResult = result.GetDocText();
}

// Turns the report into one line by visiting its top-level items in order; items with names not
// listed here add nothing.
std::string CXmlMarkup::GetErrorText() const
{
    CXmlMarkup result(m_strResult);
    std::string strText;
    bool bStructureReported = false;
    const auto fnAppend = [&strText](const std::string& strItem)
    {
        if (strItem.empty())
            return;
        if (!strText.empty())
            strText += ' ';
        strText += strItem;
    };
    // An empty name matches any element, so each call steps to the next item.
    while (result.FindElement())
    {
        const std::string strName = result.GetTagName();
        std::string strSyntax;
        // The text set here also marks the item as a syntax error: a non-empty strSyntax makes it
        // structural below and completes the general message.
        if (strName == "first_tag_syntax")
            strSyntax = " expecting tag name / ! or ?";
        else if (strName == "exclamation_tag_syntax")
            strSyntax = " expecting 'DOCTYPE' [ or -";
        else if (strName == "doctype_tag_syntax")
            strSyntax = " expecting markup declaration";
        else if (strName == "comment_tag_syntax")
            strSyntax = " expecting - to begin comment";
        else if (strName == "cdata_section_syntax")
            strSyntax = " expecting 'CDATA'";

        // Only the first structural problem is told; the file steps all are.
        const bool bStructure = !strSyntax.empty() || strName == "root_has_sibling" ||
                                strName == "no_root_element" || strName == "lone_end_tag" ||
                                strName == "unended_start_tag" || strName == "unterminated_tag_syntax";
        if (bStructure)
        {
            if (bStructureReported)
                continue;
            bStructureReported = true;
            if (strName == "root_has_sibling")
                fnAppend("root element has sibling");
            else if (strName == "no_root_element")
                fnAppend("no root element");
            else if (strName == "lone_end_tag")
                fnAppend("lone end tag '" + result.GetAttribute("tagname") + "' at offset " +
                         result.GetAttribute("offset"));
            else if (strName == "unended_start_tag")
                fnAppend("start tag '" + result.GetAttribute("tagname") + "' at offset " +
                         result.GetAttribute("offset") + " expecting end tag at offset " +
                         result.GetAttribute("offset2"));
            else if (strName == "unterminated_tag_syntax")
                fnAppend("unterminated tag at offset " + result.GetAttribute("offset"));
            else
                fnAppend("tag syntax error at offset " + result.GetAttribute("offset") + strSyntax);
            continue;
        }
        if (strName == "file_error")
            fnAppend(result.GetAttribute("msg"));
        else if (strName == "bom")
            fnAppend("BOM +");
        else if (strName == "read" || strName == "write" || strName == "converted_to" ||
                 strName == "converted_from")
        {
            // A "read" item with encoding UTF-8 and length 120 becomes "UTF-8 length 120"; without
            // an encoding only the length is told.
            std::string strItem = strName == "converted_to" ? "to " : "";
            const std::string strEncoding = result.GetAttribute("encoding");
            if (!strEncoding.empty())
                strItem += strEncoding + " ";
            strItem += "length " + result.GetAttribute("length");
            if (strName == "converted_from")
                strItem += " to";
            fnAppend(strItem);
        }
        else if (strName == "nulls_removed")
            fnAppend("removed " + result.GetAttribute("count") + " nulls");
        else if (strName == "conversion_loss")
            fnAppend("(chars lost in conversion!)");
        else if (strName == "utf8_detection")
            fnAppend("(used UTF-8 detection)");
        else if (strName == "endian_swap")
            fnAppend("endian swap");
    }
    return strText;
}

// ---------------------------------------------------------------------------------------------
// Cursor

int32_t CXmlMarkup::FindElem(int32_t iPosParent, int32_t iPos, const std::string& strPath) const
{
    // Absolute, anywhere and invalid paths find nothing. An empty path takes the next element
    // whatever its name.
    const PathKind eKind = ClassifyPath(strPath);
    if (eKind != PATH_ANY && eKind != PATH_RELATIVE)
        return 0;
    // Only forward: elements before the current one are never reached.
    int32_t iCandidate = iPos ? Elem(iPos).iNext : Elem(iPosParent).iFirstChild;
    if (eKind == PATH_ANY)
        return iCandidate;
    for (; iCandidate; iCandidate = Elem(iCandidate).iNext)
    {
        // The token may not read past the candidate, and it starts one byte after '<', where the
        // name begins.
        MarkupToken token(m_strDoc.c_str(), m_nDocFlags, Elem(iCandidate).End());
        token.m_nNext = Elem(iCandidate).nStart + 1;
        if (token.FindName() && token.Match(strPath.c_str(), static_cast<int32_t>(strPath.size())))
            return iCandidate;
    }
    return 0;
}

// A failed search leaves the cursor where it was, so the caller can try another name from the same
// place. A hit clears the child position, and the next search starts after the element found.
bool CXmlMarkup::FindElement(const std::string& strName)
{
    const int32_t iPos = FindElem(m_iPosParent, m_iPos, strName);
    if (!iPos)
        return false;
    SetPosition(Elem(iPos).iParent, iPos, 0);
    return true;
}

bool CXmlMarkup::FindChildElement(const std::string& strName)
{
    // Without a current element the first one at this level is taken. That move stays even when
    // the child is not found.
    if (!m_iPos)
        FindElement();
    if (!m_iPos)
        return false;
    const int32_t iPosChild = FindElem(m_iPos, m_iPosChild, strName);
    if (!iPosChild)
        return false;
    const int32_t iPos = Elem(iPosChild).iParent;
    SetPosition(Elem(iPos).iParent, iPos, iPosChild);
    return true;
}

// The child position becomes the current one, so after FindChildElement the cursor stands on that
// child. Without a child position, the next FindElement starts at the first child.
bool CXmlMarkup::EnterElement()
{
    if (!m_iPos || m_nNodeType != XNT_ELEMENT)
        return false;
    SetPosition(m_iPos, m_iPosChild, 0);
    return true;
}

// Reverses EnterElement: the parent becomes current and the former current element its child
// position. A search after it goes on behind the element left, and entering again resumes where
// the inner search stopped.
bool CXmlMarkup::LeaveElement()
{
    if (!m_iPosParent)
        return false;
    SetPosition(Elem(m_iPosParent).iParent, m_iPosParent, m_iPos);
    return true;
}

void CXmlMarkup::ResetPosition()
{
    SetPosition(0, 0, 0);
}

// Moves to the next node at this level whose type is in the mask, 0 meaning any type, and returns
// its type, or 0 with the cursor unchanged. It rescans the text, because the tree has records for
// elements only, and follows the sibling chain alongside to know which record a start tag belongs
// to.
int32_t CXmlMarkup::FindNode(int32_t nTypeMask)
{
    const int32_t iPosParent = m_iPosParent;
    int32_t nStart;
    // The scan starts behind the current node, else behind the current element, else at the start
    // of the parent's content.
    if (m_nNodeLength)
        nStart = m_nNodeOffset + m_nNodeLength;
    else if (m_iPos)
        nStart = Elem(m_iPos).End();
    else if (iPosParent)
    {
        if (Elem(iPosParent).IsEmptyElement())
            return 0;
        nStart = Elem(iPosParent).ContentStart();
    }
    else
        nStart = 0;

    MarkupToken token(m_strDoc.c_str(), m_nDocFlags, static_cast<int32_t>(m_strDoc.size()));
    token.m_nNext = nStart;
    int32_t iPosElem = m_iPos;
    for (;;)
    {
        MarkupNode node;
        int32_t nType = token.ScanNode(node);
        if (nType == MST_END_OF_DOCUMENT)
            return 0;
        if (nType == MST_END_TAG)
        {
            // The scan is limited by the whole text, so the parent's own end tag is recognised by
            // its offset and ends the search. Another end tag met here closes nothing and counts
            // as a lone one.
            if (iPosParent && node.nStart == Elem(iPosParent).ContentEnd())
                return 0;
            nType = XNT_LONE_END_TAG;
        }
        else if (nType == MST_BAD)
            nType = XNT_BAD;
        if (nType == XNT_ELEMENT)
        {
            // iPosElem is the last element passed, so its next sibling is the record of the start
            // tag just scanned.
            const int32_t iPosNext = iPosElem ? Elem(iPosElem).iNext : Elem(iPosParent).iFirstChild;
            if (!iPosNext)
                return 0;
            iPosElem = iPosNext;
            if (!nTypeMask || (nTypeMask & XNT_ELEMENT))
            {
                SetPosition(iPosParent, iPosElem, 0);
                return XNT_ELEMENT;
            }
            // Elements are not wanted: skip over this one with its contents.
            token.m_nNext = std::max(token.m_nNext, Elem(iPosElem).End());
            continue;
        }
        if (!nTypeMask || (nTypeMask & nType))
        {
            // SetPosition must come first, as it clears the node range. For such a node the
            // current element is the one before it, 0 when there is none.
            SetPosition(iPosParent, iPosElem, 0);
            m_nNodeOffset = node.nStart;
            m_nNodeLength = node.nLength;
            m_nNodeType = nType;
            return nType;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

std::string CXmlMarkup::TagNameAt(int32_t iPos) const
{
    if (!iPos)
        return std::string();
    MarkupToken token(m_strDoc.c_str(), m_nDocFlags, Elem(iPos).End());
    token.m_nNext = Elem(iPos).nStart + 1;
    return token.FindName() ? token.GetText() : std::string();
}

// The name an end tag must repeat to close the element: the parser reads a start tag's name up to
// whitespace, '/' or '>', which can be longer than the name readers see (<a<> is "a" to them).
std::string CXmlMarkup::EndTagNameAt(int32_t iPos) const
{
    if (!iPos)
        return std::string();
    const ElementPosition& elem = Elem(iPos);
    const size_t nFirst = static_cast<size_t>(elem.nStart) + 1;
    const size_t nLimit = static_cast<size_t>(elem.nStart + elem.nStartTagLength);
    size_t n = nFirst;
    while (n < nLimit && n < m_strDoc.size() &&
           !MarkupByteClass::Is(static_cast<unsigned char>(m_strDoc[n]),
                                MarkupByteClass::NAME_END_IN_TAG | MarkupByteClass::END))
        ++n;
    return m_strDoc.substr(nFirst, n - nFirst);
}

std::string CXmlMarkup::GetTagName() const
{
    if (m_nNodeLength)
    {
        MarkupToken token(m_strDoc.c_str(), m_nDocFlags, m_nNodeOffset + m_nNodeLength);
        // Skips the two opening bytes "<?", "</" or "<!" of the nodes whose name is read from the
        // text.
        token.m_nNext = m_nNodeOffset + 2;
        switch (m_nNodeType)
        {
        case XNT_TEXT:
        case XNT_WHITESPACE:
            return "#text";
        case XNT_CDATA_SECTION:
            return "#cdata-section";
        case XNT_COMMENT:
            return "#comment";
        case XNT_PROCESSING_INSTRUCTION:
        case XNT_LONE_END_TAG:
            return token.FindName() ? token.GetText() : std::string();
        case XNT_DOCUMENT_TYPE:
            // The second name after "<!" is the declared root name.
            if (token.FindName() && token.FindName())
                return token.GetText();
            return std::string();
        default:
            return std::string();
        }
    }
    return TagNameAt(m_iPos);
}

std::string CXmlMarkup::GetData() const
{
    if (m_nNodeLength)
    {
        // The pairs are the lengths of the markers: 4 and 3 for "<!--" and "-->", 9 and 3 for
        // "<![CDATA[" and "]]>", 2 and 2 for "<?" and "?>", 2 and 1 for "</" and ">". Only text is
        // unescaped.
        switch (m_nNodeType)
        {
        case XNT_COMMENT:
            return Inner(m_strDoc, m_nNodeOffset, m_nNodeLength, 4, 3);
        case XNT_PROCESSING_INSTRUCTION:
            return Inner(m_strDoc, m_nNodeOffset, m_nNodeLength, 2, 2);
        case XNT_CDATA_SECTION:
            return Inner(m_strDoc, m_nNodeOffset, m_nNodeLength, 9, 3);
        case XNT_TEXT:
            return MarkupText::UnescapeText(m_strDoc.c_str() + m_nNodeOffset, m_nNodeLength, 0);
        case XNT_LONE_END_TAG:
            return Inner(m_strDoc, m_nNodeOffset, m_nNodeLength, 2, 1);
        default:
            return m_strDoc.substr(static_cast<size_t>(m_nNodeOffset), static_cast<size_t>(m_nNodeLength));
        }
    }
    if (!m_iPos)
        return std::string();
    const ElementPosition& elem = Elem(m_iPos);
    // An element with child elements has no data of its own here, even when there is text between
    // them; GetElementContent returns such content as markup.
    if (elem.IsEmptyElement() || elem.iFirstChild)
        return std::string();
    const int32_t nContentStart = elem.ContentStart();
    const int32_t nContentLength = elem.ContentLength();
    if (nContentLength <= 0)
        return std::string();
    const char* pContent = m_strDoc.c_str() + nContentStart;
    // Without a '<' the content is a single run of text and needs no scan.
    if (!std::memchr(pContent, '<', static_cast<size_t>(nContentLength)))
        return MarkupText::UnescapeText(pContent, nContentLength, 0);

    // Markup inside: keep text and CDATA, drop comments, instructions and their whitespace.
    std::string strData;
    MarkupToken token(m_strDoc.c_str(), m_nDocFlags, nContentStart + nContentLength);
    token.m_nNext = nContentStart;
    for (;;)
    {
        MarkupNode node;
        const int32_t nType = token.ScanNode(node);
        if (nType == MST_END_OF_DOCUMENT)
            break;
        if (nType == XNT_TEXT)
            strData += MarkupText::UnescapeText(m_strDoc.c_str() + node.nStart, node.nLength, 0);
        else if (nType == XNT_CDATA_SECTION)
            strData += Inner(m_strDoc, node.nStart, node.nLength, 9, 3);
    }
    return strData;
}

// Returns the bytes between the tags as written, child markup included. References stay
// unresolved: "a &amp; b" comes back with its "&amp;", where GetData would give "a & b".
std::string CXmlMarkup::GetElementContent() const
{
    if (!m_iPos)
        return std::string();
    const ElementPosition& elem = Elem(m_iPos);
    if (elem.ContentLength() <= 0)
        return std::string();
    return m_strDoc.substr(static_cast<size_t>(elem.ContentStart()),
                           static_cast<size_t>(elem.ContentLength()));
}

std::string CXmlMarkup::GetSubDocument() const
{
    if (!m_iPos)
        return std::string();
    const ElementPosition& elem = Elem(m_iPos);
    size_t nEnd = static_cast<size_t>(elem.End());
    size_t n = nEnd;
    // Whitespace behind the element is taken along when a tag or the end of the text follows:
    // "<a/>\r\n<b/>" gives "<a/>\r\n" for a. In front of other characters it is part of a text and
    // stays out.
    while (n < m_strDoc.size() && IsWhitespace(m_strDoc[n]))
        ++n;
    if (n == m_strDoc.size() || m_strDoc[n] == '<')
        nEnd = n;
    return m_strDoc.substr(static_cast<size_t>(elem.nStart), nEnd - static_cast<size_t>(elem.nStart));
}

// Gives the range in which attributes are looked for, for an element or a processing instruction;
// other nodes have none. The limit is the offset of the closing '>': for <a b="1"> at offset 0 the
// range is 1 to 8.
bool CXmlMarkup::CursorTagBounds(int32_t& nNameStart, int32_t& nLimit) const
{
    if (m_nNodeLength)
    {
        if (m_nNodeType != XNT_PROCESSING_INSTRUCTION)
            return false;
        nNameStart = m_nNodeOffset + 2;
        nLimit = m_nNodeOffset + m_nNodeLength - 1;
        return true;
    }
    if (!m_iPos)
        return false;
    const ElementPosition& elem = Elem(m_iPos);
    nNameStart = elem.nStart + 1;
    // Attributes are looked for inside the start tag only.
    nLimit = elem.nStart + elem.nStartTagLength - 1;
    return true;
}

// Reads one attribute, by name or as number n when pName is null. An attribute that is written
// without a value gives an empty text, just like one that is missing.
std::string CXmlMarkup::AttributeAt(int32_t nStart, int32_t nLimit, const char* pName, int32_t n,
                                    std::string* pstrName) const
{
    MarkupToken token(m_strDoc.c_str(), m_nDocFlags, nLimit);
    token.m_nNext = nStart;
    if (!token.FindAttribute(pName, n, pstrName))
    {
        if (pstrName)
            pstrName->clear();
        return std::string();
    }
    return MarkupText::UnescapeText(m_strDoc.c_str() + token.m_nL, std::max(token.Length(), 0), 0);
}

std::string CXmlMarkup::GetAttribute(const std::string& strName) const
{
    int32_t nStart = 0;
    int32_t nLimit = 0;
    if (strName.empty() || !CursorTagBounds(nStart, nLimit))
        return std::string();
    return AttributeAt(nStart, nLimit, strName.c_str(), 0, nullptr);
}

// Gives name and value of attribute n, counted from 0, and false with both empty when there is no
// such attribute. A loop that asks for 0, 1, 2 and so on scans the tag once in total, because the
// place reached is remembered. That memory is changed in this const method, so two threads must
// not read one object at the same time.
bool CXmlMarkup::GetNthAttribute(int32_t n, std::string& strName, std::string& strValue) const
{
    int32_t nStart = 0;
    int32_t nLimit = 0;
    strName.clear();
    strValue.clear();
    if (n < 0 || !CursorTagBounds(nStart, nLimit))
        return false;
    MarkupToken token(m_strDoc.c_str(), m_nDocFlags, nLimit);
    AttributeWalk& walk = m_attributeWalk;
    bool bFound;
    // The memory counts only for the same tag and for a number not yet passed. After attribute 0
    // nNext is 1, so asking for 1 goes on from nResume, and asking for 0 again starts over.
    if (walk.nNameStart == nStart && walk.nLimit == nLimit && n >= walk.nNext)
    {
        // Asked in order: go on from the previous attribute instead of rescanning the tag.
        token.m_nNext = walk.nResume;
        bFound = token.FindAttribute(nullptr, n, &strName, walk.nNext);
    }
    else
    {
        token.m_nNext = nStart;
        bFound = token.FindAttribute(nullptr, n, &strName);
    }
    if (!bFound)
    {
        strName.clear();
        return false;
    }
    walk = {nStart, nLimit, n + 1, token.m_nResume};
    MarkupText::AppendUnescaped(strValue, m_strDoc.c_str() + token.m_nL,
                                static_cast<size_t>(std::max(token.Length(), 0)), 0);
    return true;
}

std::string CXmlMarkup::GetAttributeName(int32_t n) const
{
    std::string strName;
    std::string strValue;
    GetNthAttribute(n, strName, strValue);
    return strName;
}

// Builds the path from the current element up to the top, putting each step in front. The second b
// inside a gives "/a/b[2]"; the first of its name gets no number. The loop ends at the virtual
// root, index 0, which adds no step.
std::string CXmlMarkup::GetElementPath() const
{
    if (!m_iPos)
        return std::string();
    std::string strPath;
    for (int32_t iPos = m_iPos; iPos; iPos = Elem(iPos).iParent)
    {
        const std::string strName = TagNameAt(iPos);
        // Same-name siblings are counted by exact name, which also covers names that are no valid path.
        int32_t nIndex = 1;
        for (int32_t iSibling = Elem(Elem(iPos).iParent).iFirstChild; iSibling && iSibling != iPos;
             iSibling = Elem(iSibling).iNext)
        {
            if (TagNameAt(iSibling) == strName)
                ++nIndex;
        }
        std::string strStep = "/" + strName;
        if (nIndex >= 2)
            strStep += "[" + std::to_string(nIndex) + "]";
        strPath.insert(0, strStep);
    }
    return strPath;
}

// ---------------------------------------------------------------------------------------------
// Saved positions

SavedPositionMap* CXmlMarkup::GetPositionMap(int32_t nMap, bool bCreate, int32_t nBuckets)
{
    if (nMap < 0)
        return nullptr;
    if (nMap >= static_cast<int32_t>(m_vecSavedPositionMaps.size()))
    {
        if (!bCreate)
            return nullptr;
        while (static_cast<int32_t>(m_vecSavedPositionMaps.size()) <= nMap)
            m_vecSavedPositionMaps.emplace_back(nBuckets);
    }
    return &m_vecSavedPositionMaps[static_cast<size_t>(nMap)];
}

// Saves only the innermost index that is set, because RestorePosition can derive the others from
// its parent links. On a text or comment node the element before it is saved, not the node.
bool CXmlMarkup::SavePosition(const std::string& strName, int32_t nMap)
{
    SavedPositionMap* pMap = GetPositionMap(nMap, true, 7);
    if (!pMap)
        return false;
    if (m_iPosChild)
        pMap->Save(strName, SavedPositionMap::SAVED_CHILD, m_iPosChild);
    else if (m_iPos)
        pMap->Save(strName, SavedPositionMap::SAVED_MAIN, m_iPos);
    else
        pMap->Save(strName, SavedPositionMap::SAVED_PARENT, m_iPosParent);
    return true;
}

bool CXmlMarkup::RestorePosition(const std::string& strName, int32_t nMap)
{
    SavedPositionMap* pMap = GetPositionMap(nMap, false, 7);
    if (!pMap)
        return false;
    const SavedPositionMap::Entry* pEntry = pMap->Find(strName);
    if (!pEntry)
        return false;
    const int32_t iPos = pEntry->iPos;
    // For a saved child the current element is the child's parent, and the cursor's parent is one
    // level above that. A saved parent is restored with nothing current, so the next search starts
    // at its first child.
    switch (pEntry->nWhich)
    {
    case SavedPositionMap::SAVED_CHILD:
        SetPosition(Elem(Elem(iPos).iParent).iParent, Elem(iPos).iParent, iPos);
        break;
    case SavedPositionMap::SAVED_MAIN:
        SetPosition(Elem(iPos).iParent, iPos, 0);
        break;
    default:
        SetPosition(iPos, 0, 0);
        break;
    }
    return true;
}

// Works as a size only for maps that do not exist yet; for an existing one it answers true and
// changes nothing.
bool CXmlMarkup::SetPositionMapSize(int32_t nSize, int32_t nMap)
{
    if (nSize <= 0)
        return false;
    return GetPositionMap(nMap, true, nSize) != nullptr;
}

// Has to run after the records were released, since EP_RELEASED is how it recognises them. Without
// it RestorePosition could put the cursor on an element that is gone.
void CXmlMarkup::DropReleasedSavedPositions()
{
    for (SavedPositionMap& map : m_vecSavedPositionMaps)
        map.RemoveIf([this](int32_t iPos) { return (Elem(iPos).nFlags & EP_RELEASED) != 0; });
}

// ---------------------------------------------------------------------------------------------
// Editing: every change replaces bytes of the text, then moves the offsets of the records after it.

void CXmlMarkup::ReplaceDoc(int32_t nOffset, int32_t nReplace, const std::string& strInsert)
{
    m_attributeWalk = AttributeWalk();
    const size_t nNewSize = m_strDoc.size() - static_cast<size_t>(nReplace) + strInsert.size();
    // Reserves half as much again and 128 bytes, so a run of small edits does not reallocate each
    // time: a new size of 1000 reserves 1628.
    if (nNewSize > m_strDoc.capacity())
        m_strDoc.reserve(nNewSize + nNewSize / 2 + 128);
    m_strDoc.replace(static_cast<size_t>(nOffset), static_cast<size_t>(nReplace), strInsert);
}

// Moves an element and all below it, walking down first children, across siblings and back up
// through parents. There is no recursion, so deep nesting uses no more stack. The siblings of
// iRoot itself are not touched.
void CXmlMarkup::ShiftSubtree(int32_t iRoot, int32_t nShift)
{
    int32_t iPos = iRoot;
    for (;;)
    {
        Elem(iPos).nStart += nShift;
        if (Elem(iPos).iFirstChild)
        {
            iPos = Elem(iPos).iFirstChild;
            continue;
        }
        while (iPos != iRoot && !Elem(iPos).iNext)
            iPos = Elem(iPos).iParent;
        if (iPos == iRoot)
            return;
        iPos = Elem(iPos).iNext;
    }
}

// Brings the offsets in line after the text grew by nShift bytes, or shrank when it is negative.
// ADJUST_INSIDE lengthens the anchor and moves its children, ADJUST_BEFORE moves the anchor as a
// whole, ADJUST_AFTER leaves it. Elements behind it then move and its ancestors get longer. In
// "<r><a/><b/></r>", two bytes added after a move b from 7 to 9 and lengthen r from 15 to 17.
void CXmlMarkup::AdjustOffsets(int32_t iAnchor, int32_t nShift, AdjustMode eMode)
{
    if (!nShift)
        return;
    if (eMode == ADJUST_INSIDE)
    {
        Elem(iAnchor).nLength += nShift;
        for (int32_t iChild = Elem(iAnchor).iFirstChild; iChild; iChild = Elem(iChild).iNext)
            ShiftSubtree(iChild, nShift);
        // The virtual root has no siblings and no parent above it.
        if (!iAnchor)
            return;
    }
    else if (eMode == ADJUST_BEFORE)
        ShiftSubtree(iAnchor, nShift);
    for (int32_t iSibling = Elem(iAnchor).iNext; iSibling; iSibling = Elem(iSibling).iNext)
        ShiftSubtree(iSibling, nShift);
    // Goes up to and including the virtual root, whose length must stay that of the whole text.
    // Siblings behind each ancestor move as well.
    for (int32_t iAncestor = Elem(iAnchor).iParent;; iAncestor = Elem(iAncestor).iParent)
    {
        Elem(iAncestor).nLength += nShift;
        if (!iAncestor)
            break;
        for (int32_t iSibling = Elem(iAncestor).iNext; iSibling; iSibling = Elem(iSibling).iNext)
            ShiftSubtree(iSibling, nShift);
    }
}

// Picks the anchor for a change in bytes that have no record, such as text or comments. With an
// element before them only what follows it moves; without one the first child and all after it
// move; with no children only the parent gets longer.
void CXmlMarkup::AdjustAroundNode(int32_t iPosParent, int32_t iPosBefore, int32_t nShift)
{
    if (iPosBefore)
        AdjustOffsets(iPosBefore, nShift, ADJUST_AFTER);
    else if (Elem(iPosParent).iFirstChild)
        AdjustOffsets(Elem(iPosParent).iFirstChild, nShift, ADJUST_BEFORE);
    else
        AdjustOffsets(iPosParent, nShift, ADJUST_INSIDE);
}

// The first child's iPrev names the last child, so without the flag test a walk backwards would go
// round.
int32_t CXmlMarkup::PrevSibling(int32_t iPos) const
{
    return (Elem(iPos).nFlags & EP_FIRST) ? 0 : Elem(iPos).iPrev;
}

// Takes one step however many children there are, which keeps appending during a parse cheap.
int32_t CXmlMarkup::LastChild(int32_t iPos) const
{
    const int32_t iFirst = Elem(iPos).iFirstChild;
    return iFirst ? Elem(iFirst).iPrev : 0;
}

// Links a record behind iPosAfter, or as the first child when that is 0. It keeps the ring rule:
// EP_FIRST is set on the first child only, and that child's iPrev names the last one. The level
// and the offsets are left to the caller.
void CXmlMarkup::LinkAfter(int32_t iPosParent, int32_t iPosAfter, int32_t iPos)
{
    ElementPosition& elem = Elem(iPos);
    elem.iParent = iPosParent;
    if (!iPosAfter)
    {
        const int32_t iFirst = Elem(iPosParent).iFirstChild;
        if (iFirst)
        {
            elem.iNext = iFirst;
            elem.iPrev = Elem(iFirst).iPrev;
            Elem(iFirst).iPrev = iPos;
            Elem(iFirst).nFlags &= ~EP_FIRST;
        }
        else
        {
            elem.iNext = 0;
            // An only child is also the last one, so its iPrev names itself.
            elem.iPrev = iPos;
        }
        elem.nFlags |= EP_FIRST;
        Elem(iPosParent).iFirstChild = iPos;
        return;
    }
    const int32_t iNext = Elem(iPosAfter).iNext;
    elem.iNext = iNext;
    elem.iPrev = iPosAfter;
    elem.nFlags &= ~EP_FIRST;
    Elem(iPosAfter).iNext = iPos;
    if (iNext)
        Elem(iNext).iPrev = iPos;
    else
        Elem(Elem(iPosParent).iFirstChild).iPrev = iPos;
}

// Takes the element out of its parent's chain and repairs the ring. Its own links stay, so
// ReleaseSubtree can still walk below it afterwards.
void CXmlMarkup::Unlink(int32_t iPos)
{
    const ElementPosition& elem = Elem(iPos);
    const int32_t iPosParent = elem.iParent;
    const int32_t iNext = elem.iNext;
    if (elem.nFlags & EP_FIRST)
    {
        if (iNext)
        {
            // The new first child takes over the link to the last one. When it is the only one
            // left, that link already names itself.
            Elem(iNext).iPrev = elem.iPrev;
            Elem(iNext).nFlags |= EP_FIRST;
        }
        Elem(iPosParent).iFirstChild = iNext;
        return;
    }
    const int32_t iPrev = elem.iPrev;
    Elem(iPrev).iNext = iNext;
    if (iNext)
        Elem(iNext).iPrev = iPrev;
    else
        Elem(Elem(iPosParent).iFirstChild).iPrev = iPrev;
}

// Overwrites iNext with the list of deleted records, so a caller that walks siblings must read
// that link first.
void CXmlMarkup::ReleasePos(int32_t iPos)
{
    ElementPosition& elem = Elem(iPos);
    elem.nFlags = EP_RELEASED;
    elem.iNext = m_iPosDeleted;
    m_iPosDeleted = iPos;
}

void CXmlMarkup::ReleaseSubtree(int32_t iRoot)
{
    // The indices are collected before anything is released, because ReleasePos would cut the
    // sibling links this walk follows.
    std::vector<int32_t> vecPositions;
    int32_t iPos = iRoot;
    for (;;)
    {
        vecPositions.push_back(iPos);
        if (Elem(iPos).iFirstChild)
        {
            iPos = Elem(iPos).iFirstChild;
            continue;
        }
        while (iPos != iRoot && !Elem(iPos).iNext)
            iPos = Elem(iPos).iParent;
        if (iPos == iRoot)
            break;
        iPos = Elem(iPos).iNext;
    }
    // Deepest first, as a depth-first release would.
    for (auto it = vecPositions.rbegin(); it != vecPositions.rend(); ++it)
        ReleasePos(*it);
}

// Returns the element behind which new content belongs in the chain, 0 for the first place. On a
// text or comment node the reference is already the element before that node, so it is right for
// an insertion on either side.
int32_t CXmlMarkup::ElementBefore(int32_t iPosParent, int32_t iPosRef, bool bOnNode, int32_t nFlags) const
{
    if (bOnNode)
        return iPosRef;
    const bool bBefore = (nFlags & XNF_BEFORE) != 0;
    if (iPosRef)
        return bBefore ? PrevSibling(iPosRef) : iPosRef;
    return bBefore ? 0 : LastChild(iPosParent);
}

// Finds the place, adds line breaks and writes the text, but leaves links and the offsets of other
// records alone. The result gives the start of the new content and the change in size, which the
// caller passes on to AdjustOffsets. An empty parent is the exception: its tag lengths change
// here, because its tag is split in two.
CXmlMarkup::InsertResult CXmlMarkup::InsertText(int32_t iPosParent, int32_t iPosRef, bool bOnNode,
                                                int32_t nFlags, std::string strText)
{
    const bool bBefore = (nFlags & XNF_BEFORE) != 0;
    const bool bReplace = (nFlags & XNF_REPLACE) != 0;
    const bool bNoLines = (nFlags & XNF_NO_LINES) != 0;
    // The virtual root never counts as an empty element, even over an empty text.
    const bool bParentEmpty = iPosParent && Elem(iPosParent).IsEmptyElement();
    const bool bParentContentEmpty = iPosParent && !bParentEmpty && Elem(iPosParent).ContentLength() == 0;

    int32_t nOffset = 0;
    int32_t nReplace = 0;
    if (iPosRef && !bOnNode)
        nOffset = bBefore ? Elem(iPosRef).nStart : Elem(iPosRef).End();
    else if (bParentEmpty)
        nOffset = 0; // split below
    else if (bOnNode)
        nOffset = bBefore ? m_nNodeOffset : m_nNodeOffset + m_nNodeLength;
    else if (bBefore || bReplace)
    {
        nOffset = Elem(iPosParent).ContentStart();
        if (bReplace)
            nReplace = Elem(iPosParent).ContentLength();
    }
    else
        nOffset = Elem(iPosParent).ContentEnd();

    // Go past the line break that follows the neighbour.
    if (!bNoLines && !bReplace && !bParentEmpty)
    {
        // Moves on only when a tag or the end follows the whitespace; otherwise the whitespace
        // belongs to a text and the insertion stays in front of it.
        size_t n = static_cast<size_t>(nOffset);
        while (n < m_strDoc.size() && IsWhitespace(m_strDoc[n]))
            ++n;
        if (n == m_strDoc.size() || m_strDoc[n] == '<')
            nOffset = static_cast<int32_t>(n);
    }

    if (!bNoLines)
        strText += "\r\n";
    const std::string strLineBreak = bNoLines ? "" : "\r\n";

    std::string strInsert;
    int32_t nStart;
    // "<p/>" with "<b/>" added and no line breaks: the slash at offset 2 is replaced by "><b/></p"
    // and the old '>' closes the new end tag, giving "<p><b/></p>". The start tag shrinks from 4
    // to 3 bytes, the end tag has 4, and the content starts at 3.
    if (bParentEmpty)
    {
        ElementPosition& parent = Elem(iPosParent);
        const std::string strName = EndTagNameAt(iPosParent);
        strInsert = ">" + strLineBreak + strText + "</" + strName;
        const int32_t nTagEnd = parent.nStart + parent.nStartTagLength - 1;
        if (!(parent.nFlags & EP_UNENDED) && nTagEnd >= 1 &&
            m_strDoc[static_cast<size_t>(nTagEnd - 1)] == '/')
        {
            // <p/>: the '/' becomes the new content and the start of the end tag.
            nOffset = nTagEnd - 1;
            nReplace = 1;
            parent.nStartTagLength -= 1;
        }
        else
        {
            // <p> without end tag: the content goes before its '>'.
            nOffset = nTagEnd;
            nReplace = 0;
        }
        // The parent has an end tag from here on: its name and the three bytes of "</" and ">".
        parent.nFlags &= ~EP_UNENDED;
        parent.nEndTagLength = static_cast<int32_t>(strName.size()) + 3;
        nStart = nOffset + 1 + static_cast<int32_t>(strLineBreak.size());
    }
    else if (bParentContentEmpty && !bNoLines)
    {
        strInsert = strLineBreak + strText;
        nStart = nOffset + 2;
    }
    else
    {
        strInsert = strText;
        nStart = nOffset;
    }
    ReplaceDoc(nOffset, nReplace, strInsert);
    return {nStart, static_cast<int32_t>(strInsert.size()) - nReplace};
}

// Inserts an element beside the current one, or below it with XNF_CHILD, and puts the cursor on
// it. The order is fixed: write the text, create and link the record, then adjust the offsets
// starting from that record. Returns false with nothing changed when a child is wanted without a
// current element, or a value is given for an element without an end tag.
bool CXmlMarkup::AddElement(const std::string& strName, const std::string& strValue, int32_t nFlags)
{
    // Replacing a parent's content is for SetData and SetElementContent only.
    nFlags &= ~XNF_REPLACE;
    const bool bChild = (nFlags & XNF_CHILD) != 0;
    if (bChild && !m_iPos)
        return false;
    if ((nFlags & XNF_NO_END) && !strValue.empty())
        return false;
    const int32_t iPosParent = bChild ? m_iPos : m_iPosParent;
    const int32_t iPosRef = bChild ? m_iPosChild : m_iPos;
    const bool bOnNode = !bChild && m_nNodeLength;

    std::string strText;
    int32_t nStartTagLength;
    int32_t nEndTagLength = 0;
    if (strValue.empty())
    {
        if (nFlags & XNF_NO_END)
            strText = "<" + strName + ">";
        else if (nFlags & XNF_SPACE_BEFORE_SLASH)
            strText = "<" + strName + " />";
        else
            strText = "<" + strName + "/>";
        nStartTagLength = static_cast<int32_t>(strText.size());
    }
    else
    {
        const std::string strContent = (nFlags & XNF_CDATA)
                                           ? MarkupText::EncodeCdataSection(strValue.c_str())
                                           : MarkupText::EscapeText(strValue.c_str(), nFlags);
        strText = "<" + strName + ">" + strContent + "</" + strName + ">";
        // The lengths are the name plus "<>" and the name plus "</>": for "b" they are 3 and 4.
        nStartTagLength = static_cast<int32_t>(strName.size()) + 2;
        nEndTagLength = static_cast<int32_t>(strName.size()) + 3;
    }
    const int32_t nLength = static_cast<int32_t>(strText.size());
    const int32_t iPosAfter = ElementBefore(iPosParent, iPosRef, bOnNode, nFlags);
    const InsertResult result = InsertText(iPosParent, iPosRef, bOnNode, nFlags, strText);

    const int32_t iPos = NewPos();
    ElementPosition& elem = Elem(iPos);
    elem.nStart = result.nStart;
    elem.nStartTagLength = nStartTagLength;
    elem.nEndTagLength = nEndTagLength;
    elem.nLength = nLength;
    elem.nFlags = (nFlags & XNF_NO_END) ? EP_UNENDED : 0;
    elem.SetLevel(iPosParent ? Elem(iPosParent).Level() + 1 : 0);
    LinkAfter(iPosParent, iPosAfter, iPos);
    // The new record already holds its final offset, so only what follows it moves and its
    // ancestors grow. The delta can exceed the element's length, as it includes line breaks and a
    // parent's new end tag.
    AdjustOffsets(iPos, result.nDelta, ADJUST_AFTER);

    // With XNF_CHILD the current element stays and the new one becomes the child position, so
    // further children are added behind it.
    if (bChild)
        SetPosition(m_iPosParent, m_iPos, iPos);
    else
        SetPosition(iPosParent, iPos, 0);
    return true;
}

bool CXmlMarkup::AddElement(const std::string& strName, int32_t nValue, int32_t nFlags)
{
    return AddElement(strName, std::to_string(nValue), nFlags);
}

// Replaces the attribute's value or adds the attribute, on an element or a processing instruction.
// The value ends up in double quotes whatever was there before, which is why quotes in it are
// escaped regardless of the flags.
bool CXmlMarkup::SetAttribute(const std::string& strName, const std::string& strValue, int32_t nFlags)
{
    int32_t nNameStart = 0;
    int32_t nLimit = 0;
    if (strName.empty() || !CursorTagBounds(nNameStart, nLimit))
        return false;
    const std::string strEscaped = MarkupText::EscapeText(strValue.c_str(), nFlags | XNF_ESCAPE_QUOTES);

    MarkupToken token(m_strDoc.c_str(), m_nDocFlags, nLimit);
    token.m_nNext = nNameStart;
    int32_t nOffset;
    int32_t nReplace = 0;
    std::string strInsert;
    if (token.FindAttribute(strName.c_str(), 0, nullptr))
    {
        if (!token.m_bValueFound)
        {
            // An attribute written without a value gets one after its name.
            nOffset = token.m_nR + 1;
            strInsert = "=\"" + strEscaped + "\"";
        }
        else if (token.IsQuoted())
        {
            // Replaces the old quotes together with the value, since single quotes may have been
            // used.
            nOffset = token.m_nL - 1;
            nReplace = token.m_nNext - nOffset;
            strInsert = "\"" + strEscaped + "\"";
        }
        else
        {
            nOffset = token.m_nL;
            nReplace = token.Length();
            strInsert = "\"" + strEscaped + "\"";
        }
    }
    else
    {
        // The search has stopped at the end of the attributes without a match, and that is where
        // the new one goes.
        nOffset = token.m_nNext;
        strInsert = " " + strName + "=\"" + strEscaped + "\"";
    }
    ReplaceDoc(nOffset, nReplace, strInsert);
    const int32_t nDelta = static_cast<int32_t>(strInsert.size()) - nReplace;
    if (m_nNodeLength)
    {
        // An instruction has no record, so its length is kept in the cursor, and the elements
        // around it are adjusted as for any other node.
        m_nNodeLength += nDelta;
        AdjustAroundNode(m_iPosParent, m_iPos, nDelta);
    }
    else
    {
        // The start tag's own length must grow as well, because the start of the content is
        // derived from it. ADJUST_INSIDE then lengthens the element and moves its children.
        Elem(m_iPos).nStartTagLength += nDelta;
        AdjustOffsets(m_iPos, nDelta, ADJUST_INSIDE);
    }
    return true;
}

bool CXmlMarkup::SetAttribute(const std::string& strName, int32_t nValue, int32_t nFlags)
{
    return SetAttribute(strName, std::to_string(nValue), nFlags);
}

namespace
{

// The text of a node of the given type built from a value; false for a type without a form.
bool BuildNodeText(int32_t nNodeType, const std::string& strText, std::string& strNode)
{
    switch (nNodeType)
    {
    case CXmlMarkup::XNT_ELEMENT:
        strNode = "<" + strText + "/>";
        return true;
    case CXmlMarkup::XNT_TEXT:
    case CXmlMarkup::XNT_WHITESPACE:
        strNode = MarkupText::EscapeText(strText.c_str(), 0);
        return true;
    case CXmlMarkup::XNT_CDATA_SECTION:
        // The sequence would end the section early and turn the rest into markup.
        if (strText.find("]]>") != std::string::npos)
            return false;
        strNode = "<![CDATA[" + strText + "]]>";
        return true;
    case CXmlMarkup::XNT_PROCESSING_INSTRUCTION:
        strNode = "<?" + strText + "?>";
        return true;
    case CXmlMarkup::XNT_COMMENT:
        strNode = "<!--" + strText + "-->";
        return true;
    case CXmlMarkup::XNT_DOCUMENT_TYPE:
        // The text is the whole declaration with its markers, just as GetData returns it for this
        // type.
        strNode = strText;
        return true;
    case CXmlMarkup::XNT_LONE_END_TAG:
        strNode = "</" + strText + ">";
        return true;
    default:
        return false;
    }
}

} // namespace

// On a node, rebuilds it with its markers from the value; on an element, replaces the content. An
// element with child elements is refused, as their records would be left without text.
bool CXmlMarkup::SetData(const std::string& strValue, int32_t nFlags)
{
    if (m_nNodeLength)
    {
        std::string strNode;
        if (!BuildNodeText(m_nNodeType, strValue, strNode))
            return false;
        ReplaceDoc(m_nNodeOffset, m_nNodeLength, strNode);
        // Must be computed before m_nNodeLength takes the new size.
        const int32_t nDelta = static_cast<int32_t>(strNode.size()) - m_nNodeLength;
        AdjustAroundNode(m_iPosParent, m_iPos, nDelta);
        m_nNodeLength = static_cast<int32_t>(strNode.size());
        // An emptied text node no longer exists, so the cursor falls back to the element before
        // it.
        if (!m_nNodeLength)
            SetPosition(m_iPosParent, m_iPos, 0);
        return true;
    }
    if (!m_iPos || Elem(m_iPos).iFirstChild)
        return false;
    const std::string strContent = (nFlags & XNF_CDATA) ? MarkupText::EncodeCdataSection(strValue.c_str())
                                                        : MarkupText::EscapeText(strValue.c_str(), nFlags);
    const InsertResult result = InsertText(m_iPos, 0, false, XNF_NO_LINES | XNF_REPLACE, strContent);
    // The content is now escaped text or CDATA, so an earlier parse error in it no longer applies.
    Elem(m_iPos).nFlags &= ~EP_BAD_DATA;
    AdjustOffsets(m_iPos, result.nDelta, ADJUST_INSIDE);
    return true;
}

bool CXmlMarkup::SetData(int32_t nValue, int32_t nFlags)
{
    return SetData(std::to_string(nValue), nFlags);
}

// Replaces everything inside the current element with parsed markup. The text goes in even when it
// is ill-formed; the result is false then and the problems are in m_strResult. The cursor stays on
// the element, without a child position.
bool CXmlMarkup::SetElementContent(const std::string& strMarkup)
{
    m_strResult.clear();
    if (!m_iPos || m_nNodeLength)
        return false;
    const int32_t iPos = m_iPos;
    for (int32_t iChild = Elem(iPos).iFirstChild; iChild;)
    {
        // Read before the release, which overwrites the link.
        const int32_t iNext = Elem(iChild).iNext;
        ReleaseSubtree(iChild);
        iChild = iNext;
    }
    Elem(iPos).iFirstChild = 0;
    DropReleasedSavedPositions();

    // The fragment is parsed below a temporary record, so its errors and offsets stay apart from
    // the document until the text is in place.
    const int32_t iPosTemp = NewPos();
    Elem(iPosTemp).SetLevel(Elem(iPos).Level() + 1);
    MarkupToken token(strMarkup.c_str(), m_nDocFlags);
    ParseElements(iPosTemp, token, static_cast<int32_t>(strMarkup.size()), m_strResult);
    const bool bIllFormed = (Elem(iPosTemp).nFlags & EP_ILL_FORMED) != 0;
    Elem(iPos).nFlags = (Elem(iPos).nFlags & ~EP_BAD_DATA) | (Elem(iPosTemp).nFlags & EP_BAD_DATA);

    const InsertResult result = InsertText(iPos, 0, false, XNF_NO_LINES | XNF_REPLACE, strMarkup);
    // Runs while the element has no children linked, so the new ones are not moved by the
    // difference in size; they get their full shift in the loop below.
    AdjustOffsets(iPos, result.nDelta, ADJUST_INSIDE);

    // The new children arrive at their final offsets after the adjustment.
    const int32_t iFirst = Elem(iPosTemp).iFirstChild;
    for (int32_t iChild = iFirst; iChild; iChild = Elem(iChild).iNext)
    {
        ShiftSubtree(iChild, result.nStart);
        Elem(iChild).iParent = iPos;
    }
    Elem(iPos).iFirstChild = iFirst;
    // Detached first, so the released record no longer leads to children that now belong to the
    // element.
    Elem(iPosTemp).iFirstChild = 0;
    ReleasePos(iPosTemp);
    SetPosition(m_iPosParent, iPos, 0);
    return !bIllFormed;
}

// Inserts a fragment, which may hold several elements. Returns true only when it is well formed
// with exactly one top element, although the text is inserted in the other cases too. The cursor
// goes to the first new element, or to none when the fragment had none.
bool CXmlMarkup::AddSubDocument(const std::string& strMarkup, int32_t nFlags)
{
    m_strResult.clear();
    const bool bChild = (nFlags & XNF_CHILD) != 0;
    if (bChild && !m_iPos)
        return false;
    nFlags &= ~XNF_REPLACE;
    const int32_t iPosParent = bChild ? m_iPos : m_iPosParent;
    const int32_t iPosRef = bChild ? m_iPosChild : m_iPos;
    const bool bOnNode = !bChild && m_nNodeLength;

    const int32_t iPosTemp = NewPos();
    Elem(iPosTemp).SetLevel(iPosParent ? Elem(iPosParent).Level() + 1 : 0);
    MarkupToken token(strMarkup.c_str(), m_nDocFlags);
    ParseElements(iPosTemp, token, static_cast<int32_t>(strMarkup.size()), m_strResult);
    if (Elem(iPosTemp).nFlags & EP_BAD_DATA)
        Elem(iPosParent).nFlags |= EP_BAD_DATA;

    const int32_t iFirst = Elem(iPosTemp).iFirstChild;
    const int32_t iPosAfter = ElementBefore(iPosParent, iPosRef, bOnNode, nFlags);
    bool bResult = false;
    int32_t nSpanStart = 0;
    InsertResult result;
    if (iFirst && !(Elem(iPosTemp).nFlags & EP_ILL_FORMED))
    {
        // Only the span of the elements goes in; text around them is dropped.
        const int32_t iLast = Elem(iFirst).iPrev;
        // For " <a/><b/> " the span runs from 1 to 9. Eight bytes are inserted, and the records
        // later shift by the insertion offset less 1.
        nSpanStart = Elem(iFirst).nStart;
        const int32_t nSpanEnd = Elem(iLast).End();
        bResult = iFirst == iLast;
        result = InsertText(
            iPosParent, iPosRef, bOnNode, nFlags,
            strMarkup.substr(static_cast<size_t>(nSpanStart), static_cast<size_t>(nSpanEnd - nSpanStart)));
    }
    else
        result = InsertText(iPosParent, iPosRef, bOnNode, nFlags | XNF_NO_LINES, strMarkup);

    int32_t iPosPrevious = iPosAfter;
    int32_t iPosLastNew = 0;
    for (int32_t iTop = iFirst; iTop;)
    {
        // LinkAfter overwrites iNext, so the next element is read first. LinkAfter also sets
        // EP_FIRST again where it belongs.
        const int32_t iNext = Elem(iTop).iNext;
        ShiftSubtree(iTop, result.nStart - nSpanStart);
        Elem(iTop).nFlags &= ~EP_FIRST;
        LinkAfter(iPosParent, iPosPrevious, iTop);
        iPosPrevious = iTop;
        iPosLastNew = iTop;
        iTop = iNext;
    }
    Elem(iPosTemp).iFirstChild = 0;
    ReleasePos(iPosTemp);
    // Adjusting from the last new element leaves the new ones alone, as they already have their
    // final offsets. A fragment without elements is handled like a text node.
    if (iPosLastNew)
        AdjustOffsets(iPosLastNew, result.nDelta, ADJUST_AFTER);
    else
        AdjustAroundNode(iPosParent, iPosAfter, result.nDelta);

    if (bChild)
        SetPosition(m_iPosParent, m_iPos, iFirst);
    else
        SetPosition(iPosParent, iFirst, 0);
    return bResult;
}

// Adds a node of the given type at the cursor and moves the cursor to it. Only an element gets a
// record; another node is known by its byte range in the cursor alone.
bool CXmlMarkup::AddNode(int32_t nNodeType, const std::string& strText, int32_t nFlags)
{
    std::string strNode;
    if (!BuildNodeText(nNodeType, strText, strNode))
        return false;
    nFlags &= ~(XNF_CHILD | XNF_REPLACE);
    // Line breaks beside text or CDATA would become part of the data, so only instructions,
    // comments and document types get them.
    if (nNodeType != XNT_PROCESSING_INSTRUCTION && nNodeType != XNT_COMMENT && nNodeType != XNT_DOCUMENT_TYPE)
        nFlags |= XNF_NO_LINES;
    const int32_t iPosParent = m_iPosParent;
    const int32_t iPosRef = m_iPos;
    const bool bOnNode = m_nNodeLength != 0;
    const int32_t iPosBefore = ElementBefore(iPosParent, iPosRef, bOnNode, nFlags);
    const InsertResult result = InsertText(iPosParent, iPosRef, bOnNode, nFlags, strNode);

    // The form built for an element is an empty tag, so the start tag is the whole element and
    // there is no end tag length to set.
    if (nNodeType == XNT_ELEMENT)
    {
        const int32_t iPos = NewPos();
        ElementPosition& elem = Elem(iPos);
        elem.nStart = result.nStart;
        elem.nStartTagLength = static_cast<int32_t>(strNode.size());
        elem.nLength = elem.nStartTagLength;
        elem.SetLevel(iPosParent ? Elem(iPosParent).Level() + 1 : 0);
        LinkAfter(iPosParent, iPosBefore, iPos);
        AdjustOffsets(iPos, result.nDelta, ADJUST_AFTER);
        SetPosition(iPosParent, iPos, 0);
        return true;
    }
    AdjustAroundNode(iPosParent, iPosBefore, result.nDelta);
    SetPosition(iPosParent, iPosBefore, 0);
    // Empty text inserts nothing to stand on, so the cursor stays on the element before the place.
    if (!strNode.empty())
    {
        m_nNodeOffset = result.nStart;
        m_nNodeLength = static_cast<int32_t>(strNode.size());
        m_nNodeType = nNodeType;
    }
    return true;
}

// Removes an element with all below it from the text and the tree, and hands back the sibling
// before it for the caller's cursor. Callers set the cursor themselves afterwards, as it may still
// name a released record.
bool CXmlMarkup::RemoveElementAt(int32_t iPos, bool bWithSpace, int32_t& iPosPrevOut)
{
    const int32_t nStart = Elem(iPos).nStart;
    int32_t nEnd = Elem(iPos).End();
    if (bWithSpace)
    {
        size_t n = static_cast<size_t>(nEnd);
        while (n < m_strDoc.size() && IsWhitespace(m_strDoc[n]))
            ++n;
        if (n == m_strDoc.size() || m_strDoc[n] == '<')
            nEnd = static_cast<int32_t>(n);
    }
    const int32_t iPosParent = Elem(iPos).iParent;
    // Both neighbours are read before Unlink and the release change the links they come from.
    const int32_t iPosPrev = PrevSibling(iPos);
    ReplaceDoc(nStart, nEnd - nStart, std::string());
    Unlink(iPos);
    ReleaseSubtree(iPos);
    DropReleasedSavedPositions();
    // The shift is negative. The element is already unlinked, so with no sibling before it the
    // parent's first child is the one that followed it, and moving from there is right.
    AdjustAroundNode(iPosParent, iPosPrev, nStart - nEnd);
    iPosPrevOut = iPosPrev;
    return true;
}

bool CXmlMarkup::RemoveElement()
{
    if (!m_iPos || m_nNodeLength)
        return false;
    int32_t iPosPrev = 0;
    RemoveElementAt(m_iPos, true, iPosPrev);
    // With the previous sibling current, the next search finds the element that followed the
    // removed one; with 0 it starts at the first.
    SetPosition(m_iPosParent, iPosPrev, 0);
    return true;
}

bool CXmlMarkup::RemoveChildElement()
{
    if (!m_iPosChild)
        return false;
    int32_t iPosPrev = 0;
    RemoveElementAt(m_iPosChild, true, iPosPrev);
    SetPosition(m_iPosParent, m_iPos, iPosPrev);
    return true;
}

// Removes the current node, or the current element without the whitespace behind it, and leaves
// the cursor on the node just before the gap.
bool CXmlMarkup::RemoveNode()
{
    if (!m_iPos && !m_nNodeLength)
        return false;
    const int32_t iPosParent = m_iPosParent;
    int32_t nOffset;
    int32_t iPosBefore;
    bool bLoneEndTag = false;
    if (m_nNodeLength)
    {
        nOffset = m_nNodeOffset;
        iPosBefore = m_iPos;
        bLoneEndTag = m_nNodeType == XNT_LONE_END_TAG;
        ReplaceDoc(nOffset, m_nNodeLength, std::string());
        AdjustAroundNode(iPosParent, iPosBefore, -m_nNodeLength);
    }
    else
    {
        nOffset = Elem(m_iPos).nStart;
        RemoveElementAt(m_iPos, false, iPosBefore);
    }

    // The node just before the removed one becomes the current node.
    const int32_t nScanStart = iPosBefore ? Elem(iPosBefore).End() : Elem(iPosParent).ContentStart();
    MarkupToken token(m_strDoc.c_str(), m_nDocFlags, nOffset);
    token.m_nNext = nScanStart;
    MarkupNode last;
    int32_t nLastType = 0;
    for (;;)
    {
        MarkupNode node;
        int32_t nType = token.ScanNode(node);
        if (nType == MST_END_OF_DOCUMENT)
            break;
        if (nType == XNT_ELEMENT)
            continue;
        if (nType == MST_END_TAG)
            nType = XNT_LONE_END_TAG;
        else if (nType == MST_BAD)
            nType = XNT_BAD;
        last = node;
        nLastType = nType;
    }
    SetPosition(iPosParent, iPosBefore, 0);
    if (nLastType)
    {
        m_nNodeOffset = last.nStart;
        m_nNodeLength = last.nLength;
        m_nNodeType = nLastType;
    }

    if (bLoneEndTag)
    {
        // The parent may be clean again once its stray end tag is gone.
        const ElementPosition& parent = Elem(iPosParent);
        // Scans the parent's content once more, jumping over each child with its contents, because
        // errors inside a child are flagged on the child. The flag goes only when no stray end tag
        // or bad markup is left.
        MarkupToken scan(m_strDoc.c_str(), m_nDocFlags, parent.ContentEnd());
        scan.m_nNext = parent.ContentStart();
        int32_t iPosChild = parent.iFirstChild;
        bool bBad = false;
        for (;;)
        {
            MarkupNode node;
            const int32_t nType = scan.ScanNode(node);
            if (nType == MST_END_OF_DOCUMENT)
                break;
            if (nType == XNT_ELEMENT)
            {
                if (iPosChild)
                {
                    scan.m_nNext = std::max(scan.m_nNext, Elem(iPosChild).End());
                    iPosChild = Elem(iPosChild).iNext;
                }
                continue;
            }
            if (nType == MST_END_TAG || nType == MST_BAD)
            {
                bBad = true;
                break;
            }
        }
        if (!bBad)
            Elem(iPosParent).nFlags &= ~EP_BAD_DATA;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Files and encodings

namespace
{
// Opens the file with the given flags, runs one read or write on it and hands back the report,
// the flags and the encoding the file ended with: the shared frame of reading and writing.
template <typename Transfer>
bool TransferTextFile(const std::string& strPath, int32_t nOpenFlags, std::string* pstrResult,
                      int32_t* pnDocFlags, std::string* pstrEncoding, Transfer transfer)
{
    MarkupFile file(nOpenFlags);
    // When the file cannot be opened, the caller gets the report, while flags and encoding keep
    // their values.
    if (!file.Open(strPath))
    {
        if (pstrResult)
            *pstrResult = file.m_strIOResult;
        return false;
    }
    if (pstrEncoding)
    {
        // The caller's encoding counts only when it is not empty and the file uses units of one
        // byte; a file with wider units keeps the encoding found on opening.
        if (*pstrEncoding != file.m_strEncoding && file.m_nFileCharUnitSize == 1 && !pstrEncoding->empty())
            file.m_strEncoding = *pstrEncoding;
    }
    // Copied before the transfer, then joined with the report as it stands after closing, so the
    // messages come out in the order of the steps.
    const std::string strOpenResult = file.m_strIOResult;
    const bool bDone = transfer(file);
    file.Close();
    if (pstrResult)
        *pstrResult = strOpenResult + file.m_strIOResult;
    // The direction flags belong to this one transfer. If they stayed in the caller's flags, a
    // later call would start with them.
    if (pnDocFlags)
        *pnDocFlags = file.m_nFlags & ~(CXmlMarkup::XDF_READING | CXmlMarkup::XDF_WRITING);
    if (pstrEncoding)
        *pstrEncoding = file.m_strEncoding;
    return bDone;
}
} // namespace

bool CXmlMarkup::ReadTextFile(const std::string& strPath, std::string& strDoc, std::string* pstrResult,
                              int32_t* pnDocFlags, std::string* pstrEncoding)
{
    strDoc.clear();
    return TransferTextFile(strPath, (pnDocFlags ? *pnDocFlags : 0) | XDF_READING, pstrResult, pnDocFlags,
                            pstrEncoding, [&strDoc](MarkupFile& file) { return file.ReadText(strDoc); });
}

// Clears the reading flag first, so flags left from elsewhere cannot ask for both directions at
// once.
bool CXmlMarkup::WriteTextFile(const std::string& strPath, const std::string& strDoc, std::string* pstrResult,
                               int32_t* pnDocFlags, std::string* pstrEncoding)
{
    return TransferTextFile(strPath, ((pnDocFlags ? *pnDocFlags : 0) & ~XDF_READING) | XDF_WRITING,
                            pstrResult, pnDocFlags, pstrEncoding,
                            [&strDoc](MarkupFile& file) { return file.WriteText(strDoc); });
}

// False can mean two things: the file could not be read, and the document is empty, or it was read
// but is not well formed, and the text and whatever tree came out of it can still be used.
// m_strResult tells the read steps first and then the parse problems.
bool CXmlMarkup::Load(const std::string& strPath)
{
    m_strResult.clear();
    std::string strDoc;
    if (!ReadTextFile(strPath, strDoc, &m_strResult, &m_nDocFlags))
    {
        // An empty document with an empty tree: no earlier position can be used against it.
        std::string().swap(m_strDoc);
        Parse();
        return false;
    }
    m_strDoc.swap(strDoc);
    return Parse();
}

bool CXmlMarkup::Save(const std::string& strPath)
{
    return WriteTextFile(strPath, m_strDoc, &m_strResult, &m_nDocFlags);
}

// Looks in two places: the encoding attribute of an XML declaration at the very start, or the
// Content-Type meta element of an HTML head. Names are compared without regard to case. An empty
// text means that nothing was declared, or that bad markup came first.
std::string CXmlMarkup::GetDeclaredEncoding(const std::string& strText)
{
    const char* pText = strText.c_str();
    MarkupToken token(pText, XDF_IGNORE_CASE);
    bool bHtml = false;
    for (;;)
    {
        MarkupNode node;
        const int32_t nType = token.ScanNode(node);
        if (nType == MST_END_OF_DOCUMENT || nType == MST_BAD)
            return std::string();
        const int32_t nNodeEnd = node.nStart + node.nLength;
        if (nType == XNT_PROCESSING_INSTRUCTION && node.nStart == 0)
        {
            MarkupToken name(pText, XDF_IGNORE_CASE, nNodeEnd);
            // Skips "<?" to read the name; an instruction other than xml is passed over.
            name.m_nNext = 2;
            if (!name.FindName() || !name.Match("xml"))
                continue;
            MarkupToken attribute(pText, XDF_IGNORE_CASE, nNodeEnd - 1);
            attribute.m_nNext = 2;
            return attribute.FindAttribute("encoding", 0, nullptr) ? attribute.GetText() : std::string();
        }
        if (nType == MST_END_TAG)
        {
            // The declaration must stand in the head, so its end tag ends the search.
            if (token.Match("head"))
                return std::string();
            continue;
        }
        if (nType != XNT_ELEMENT)
            continue;
        if (!bHtml)
        {
            // The first element decides: unless it is html there is no meta element to look for.
            if (!token.Match("html"))
                return std::string();
            bHtml = true;
            continue;
        }
        if (!token.Match("meta"))
            continue;
        MarkupToken attribute(pText, XDF_IGNORE_CASE, nNodeEnd - 1);
        attribute.m_nNext = node.nStart + 1;
        if (!attribute.FindAttribute("http-equiv", 0, nullptr) || !attribute.m_bValueFound ||
            !attribute.Match("Content-Type"))
            continue;
        std::string strCharset;
        // Starts again at the tag name, because content may be written before http-equiv.
        attribute.m_nNext = node.nStart + 1;
        if (attribute.FindAttribute("content", 0, nullptr) && attribute.m_bValueFound)
        {
            MarkupToken content(pText, XDF_IGNORE_CASE, attribute.m_nR + 1);
            content.m_nNext = attribute.m_nL;
            // In "text/html; charset=utf-8" the names are read one by one until charset; then "="
            // must follow as a name of one byte, and the next one, utf-8, is the answer.
            while (content.FindName())
            {
                if (!content.Match("charset"))
                    continue;
                if (content.FindName() && content.Length() == 1 && pText[content.m_nL] == '=' &&
                    content.FindName())
                    strCharset = content.GetText();
                break;
            }
        }
        return strCharset;
    }
}

int32_t CXmlMarkup::CodePageOfEncoding(const std::string& strEncoding)
{
    return TextConverter::CodePageOfEncoding(strEncoding.c_str());
}

bool CXmlMarkup::CanConvert(const std::string& strEncodingA, const std::string& strEncodingB)
{
    return TextConverter::CanConvert(strEncodingA.c_str(), strEncodingB.c_str());
}

// Converts in two passes: the first has no target and only measures, the second fills a buffer of
// that size. When nothing was measured the second is skipped and the text is empty.
std::string CXmlMarkup::Utf8ToAnsi(const std::string& strUtf8, bool* pbFailed)
{
    TextConverter converter("", "UTF-8", strUtf8.data(), static_cast<int32_t>(strUtf8.size()));
    const int32_t nMeasured = converter.Convert();
    std::string strAnsi(static_cast<size_t>(nMeasured), '\0');
    converter.m_nToCount = nMeasured;
    strAnsi.resize(static_cast<size_t>(nMeasured ? converter.Convert(strAnsi.data()) : 0));
    if (pbFailed)
        *pbFailed = converter.m_bFailed;
    return strAnsi;
}

std::string CXmlMarkup::AnsiToUtf8(const std::string& strAnsi)
{
    TextConverter converter("UTF-8", "", strAnsi.data(), static_cast<int32_t>(strAnsi.size()));
    // One pass is enough here, since a character takes at most four bytes in UTF-8: 10 bytes of
    // input get a buffer of 40, which is then cut to the length written.
    std::string strUtf8(strAnsi.size() * 4, '\0');
    converter.m_nToCount = static_cast<int32_t>(strUtf8.size());
    strUtf8.resize(static_cast<size_t>(strUtf8.empty() ? 0 : converter.Convert(strUtf8.data())));
    return strUtf8;
}

} // namespace Vexmira
