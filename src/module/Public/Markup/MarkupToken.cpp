#include "MarkupToken.h"

#include "CXmlMarkup.h"
#include "MarkupNode.h"

#include <cstring>

namespace Vexmira
{

namespace
{

bool IsWhitespace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStop(unsigned char c)
{
    return IsWhitespace(c) || (c && std::strchr("!\"'/;<=>?\\", c));
}

bool IsNameEndInTag(unsigned char c)
{
    return IsWhitespace(c) || c == '/' || c == '>';
}

bool IsMatchTerminator(unsigned char c)
{
    return c == 0 || c == ' ' || c == '/' || c == '=' || c == '[' || c == ']';
}

// Bytes that may start a tag name after '<': UTF-8 and double-byte names are accepted.
bool IsNameStartAfterLt(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c > '`';
}

unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

} // namespace

MarkupToken::MarkupToken(const char* pText, int32_t nFlags, int32_t nEnd)
    : m_pText(pText ? pText : ""), m_nEnd(nEnd), m_nFlags(nFlags)
{
}

std::string MarkupToken::GetText() const
{
    if (m_nR < m_nL)
        return std::string();
    return std::string(m_pText + m_nL, static_cast<size_t>(Length()));
}

bool MarkupToken::FindName()
{
    int32_t n = m_nNext;
    while (IsWhitespace(At(n)))
        ++n;
    if (!At(n))
    {
        m_nNext = n;
        return false;
    }
    m_nL = n;
    if (IsNameStop(At(n)))
        ++n;
    else
    {
        while (At(n) && !IsNameStop(At(n)))
            ++n;
    }
    m_nR = n - 1;
    m_nNext = n;
    return true;
}

bool MarkupToken::Match(const char* pName) const
{
    return Match(pName, pName ? static_cast<int32_t>(std::strlen(pName)) : 0);
}

bool MarkupToken::Match(const char* pName, int32_t nNameLength) const
{
    const int32_t nLength = Length();
    if (!pName || nLength < 0 || nLength > nNameLength)
        return false;
    const bool bIgnoreCase = (m_nFlags & IGNORE_CASE) != 0;
    bool bExact = !bIgnoreCase;
    for (int32_t i = 0; i < nLength; ++i)
    {
        const unsigned char a = static_cast<unsigned char>(m_pText[m_nL + i]);
        const unsigned char b = static_cast<unsigned char>(pName[i]);
        if (bExact)
        {
            if (a != b)
                return false;
        }
        else
        {
            if (FoldAscii(a) != FoldAscii(b))
                return false;
            // After a shared non-ASCII byte, a trail byte may look like a letter: compare exactly.
            if (a >= 0x80)
                bExact = true;
        }
    }
    const unsigned char cAfter = nLength < nNameLength ? static_cast<unsigned char>(pName[nLength]) : 0;
    return IsMatchTerminator(cAfter);
}

bool MarkupToken::FindAttribute(const char* pName, int32_t nAttribute, std::string* pstrName)
{
    bool bTagName = true;
    bool bValueNext = false;
    bool bFound = false;
    int32_t nCount = 0;
    int32_t nFoundL = 0;
    int32_t nFoundR = -1;
    m_bValueFound = false;
    const auto fnFoundWithoutValue = [&]()
    {
        m_nL = nFoundL;
        m_nR = nFoundR;
        m_bValueFound = false;
        return true;
    };
    for (;;)
    {
        m_nPreSpaceStart = m_nNext;
        while (IsWhitespace(At(m_nNext)))
            ++m_nNext;
        m_nPreSpaceLength = m_nNext - m_nPreSpaceStart;
        const unsigned char c = At(m_nNext);
        // The end of the tag; a value never begins with '>'.
        if (!c || c == '>' || (!bValueNext && (c == '/' || c == '?')))
        {
            m_nNext = m_nPreSpaceStart;
            return bFound ? fnFoundWithoutValue() : false;
        }
        bool bQuoted = false;
        if (c == '"' || c == '\'')
        {
            bQuoted = true;
            m_nFlags |= QUOTED;
            m_nL = m_nNext + 1;
            int32_t n = m_nL;
            while (At(n) && At(n) != c)
                ++n;
            m_nR = n - 1;
            m_nNext = At(n) ? n + 1 : n;
        }
        else
        {
            m_nFlags &= ~QUOTED;
            m_nL = m_nNext;
            int32_t n = m_nNext;
            if (bValueNext)
            {
                while (At(n) && !IsWhitespace(At(n)) && At(n) != '>')
                    ++n;
            }
            else
            {
                while (At(n) && !IsWhitespace(At(n)) && !std::strchr("=>/?", At(n)))
                    ++n;
            }
            if (n == m_nL)
                ++n;
            m_nR = n - 1;
            m_nNext = n;
        }
        if (bValueNext)
        {
            bValueNext = false;
            if (bFound)
            {
                m_bValueFound = true;
                return true;
            }
            continue;
        }
        if (!bQuoted && c == '=')
        {
            bValueNext = true;
            continue;
        }
        // A name token.
        if (bFound)
            return fnFoundWithoutValue();
        if (bTagName)
        {
            bTagName = false;
            continue;
        }
        if (pName)
        {
            if (Match(pName))
            {
                bFound = true;
                nFoundL = m_nL;
                nFoundR = m_nR;
            }
        }
        else if (nCount == nAttribute)
        {
            if (!pstrName)
                return true;
            *pstrName = GetText();
            bFound = true;
            nFoundL = m_nL;
            nFoundR = m_nR;
        }
        ++nCount;
    }
}

int32_t MarkupToken::ScanNode(MarkupNode& node)
{
    enum State : int32_t
    {
        S_LT = 0x01,
        S_LT_EXCL = 0x02,
        S_LT_EXCL_DASH = 0x04,
        S_LT_EXCL_BRACKET = 0x08,
        S_DOCTYPE = 0x20,
        S_SQUOTE = 0x40,
        S_DQUOTE = 0x80,
        S_EQUALS = 0x100,
        S_UNQUOTED = 0x200,
        S_DECLARATION = 0x400,
    };
    enum Kind
    {
        K_NONE,
        K_START,
        K_END,
        K_PI,
        K_COMMENT,
        K_CDATA,
        K_DOCTYPE,
        K_TEXT,
        K_WHITESPACE,
        K_BAD,
    };

    node.nStart = m_nNext;
    node.nNodeFlags = 0;
    node.strMessage.clear();
    Kind eKind = K_NONE;
    int32_t nState = 0;
    const char* pMarker = nullptr;
    int32_t nMarkerLength = 0;
    bool bInName = false;
    int32_t nNameStart = 0;
    unsigned char cLast = 0;
    unsigned char cBeforeLast = 0;
    bool bSlashInUnquoted = false;

    const auto fnSyntaxError = [&](const char* pResult)
    {
        CXmlMarkup::AddResult(node.strMessage, pResult, nullptr, 0, node.nStart, -1);
        eKind = K_BAD;
        pMarker = ">";
        nMarkerLength = 1;
    };

    int32_t n = m_nNext;
    for (;; ++n)
    {
        const unsigned char c = At(n);
        if (!c)
        {
            m_nNext = n;
            if (eKind == K_NONE && !(nState & (S_LT | S_LT_EXCL | S_LT_EXCL_DASH | S_LT_EXCL_BRACKET)))
            {
                node.nLength = 0;
                node.nNodeType = MST_END_OF_DOCUMENT;
                return MST_END_OF_DOCUMENT;
            }
            if (eKind != K_TEXT && eKind != K_WHITESPACE)
            {
                const char* pType = "tag";
                if (nState & S_DOCTYPE)
                    pType = "document_type";
                else if (eKind == K_START)
                    pType = "start_tag";
                else if (eKind == K_END)
                    pType = "end_tag";
                else if (eKind == K_CDATA)
                    pType = "cdata_section";
                else if (eKind == K_PI)
                    pType = "processing_instruction";
                else if (eKind == K_COMMENT)
                    pType = "comment";
                CXmlMarkup::AddResult(node.strMessage, "unterminated_tag_syntax", pType, CXmlMarkup::RB_TYPE,
                                      node.nStart, -1);
                eKind = K_BAD;
            }
            break;
        }
        if (bInName)
        {
            if (!IsNameEndInTag(c))
                continue;
            m_nL = nNameStart;
            m_nR = n - 1;
            bInName = false;
        }
        if (pMarker)
        {
            if (c == '>' && !(nState & (S_SQUOTE | S_DQUOTE)))
            {
                bool bDone = false;
                if (nMarkerLength == 1)
                {
                    bDone = true;
                    if (eKind == K_START && cLast == '/' &&
                        !(bSlashInUnquoted && !IsWhitespace(cBeforeLast) && cBeforeLast != '"' &&
                          cBeforeLast != '\''))
                        node.nNodeFlags |= MarkupNode::EMPTY_TAG;
                }
                else if (n >= nMarkerLength - 1 && std::memcmp(m_pText + n - (nMarkerLength - 1), pMarker,
                                                               static_cast<size_t>(nMarkerLength - 1)) == 0)
                    bDone = true;
                nState &= ~(S_UNQUOTED | S_EQUALS);
                if (bDone)
                {
                    if ((nState & S_DOCTYPE) && eKind != K_BAD)
                    {
                        // A declaration inside the internal subset ends; the document type goes on.
                        pMarker = nullptr;
                        nState &= ~(S_SQUOTE | S_DQUOTE | S_DECLARATION);
                        continue;
                    }
                    m_nNext = n + 1;
                    break;
                }
                continue;
            }
            if (c == '<' && (eKind == K_TEXT || eKind == K_BAD))
            {
                m_nNext = n;
                break;
            }
            if (eKind == K_START || (eKind == K_BAD && !(nState & S_DOCTYPE)))
            {
                // Attribute values, so that '>' inside quotes does not end the tag.
                if (nState & S_SQUOTE)
                {
                    if (c == '\'')
                        nState &= ~S_SQUOTE;
                }
                else if (nState & S_DQUOTE)
                {
                    if (c == '"')
                        nState &= ~S_DQUOTE;
                }
                else if (nState & S_EQUALS)
                {
                    if (c == '"')
                        nState = (nState & ~S_EQUALS) | S_DQUOTE;
                    else if (c == '\'')
                        nState = (nState & ~S_EQUALS) | S_SQUOTE;
                    else if (!IsWhitespace(c))
                        nState = (nState & ~S_EQUALS) | S_UNQUOTED;
                }
                else if (nState & S_UNQUOTED)
                {
                    if (IsWhitespace(c))
                        nState &= ~S_UNQUOTED;
                }
                else if (c == '=')
                    nState |= S_EQUALS;
                if (c == '/')
                    bSlashInUnquoted = (nState & S_UNQUOTED) != 0;
                cBeforeLast = cLast;
                cLast = c;
            }
            else if (nState & S_DECLARATION)
            {
                // Literals of a markup declaration may hold '>'; comments and processing
                // instructions of the internal subset end at their own markers whatever they hold.
                if (nState & S_SQUOTE)
                {
                    if (c == '\'')
                        nState &= ~S_SQUOTE;
                }
                else if (nState & S_DQUOTE)
                {
                    if (c == '"')
                        nState &= ~S_DQUOTE;
                }
                else if (c == '"')
                    nState |= S_DQUOTE;
                else if (c == '\'')
                    nState |= S_SQUOTE;
            }
            continue;
        }

        // No end marker pending.
        if (nState & S_LT)
        {
            nState &= ~S_LT;
            const bool bInDoctype = (nState & S_DOCTYPE) != 0;
            if (IsNameStartAfterLt(c))
            {
                if (!bInDoctype)
                {
                    eKind = K_START;
                    bInName = true;
                    nNameStart = n;
                }
                pMarker = ">";
                nMarkerLength = 1;
            }
            else if (c == '/')
            {
                if (!bInDoctype)
                {
                    eKind = K_END;
                    bInName = true;
                    nNameStart = n + 1;
                }
                pMarker = ">";
                nMarkerLength = 1;
            }
            else if (c == '!')
                nState |= S_LT_EXCL;
            else if (c == '?')
            {
                if (!bInDoctype)
                {
                    eKind = K_PI;
                    bInName = true;
                    nNameStart = n + 1;
                }
                pMarker = "?>";
                nMarkerLength = 2;
            }
            else
            {
                fnSyntaxError("first_tag_syntax");
                --n;
            }
        }
        else if (nState & S_LT_EXCL)
        {
            nState &= ~S_LT_EXCL;
            const bool bInDoctype = (nState & S_DOCTYPE) != 0;
            if (c == '-')
                nState |= S_LT_EXCL_DASH;
            else if (!bInDoctype && c == '[')
                nState |= S_LT_EXCL_BRACKET;
            else if (!bInDoctype && c == 'D')
            {
                eKind = K_DOCTYPE;
                nState |= S_DOCTYPE;
            }
            else if (bInDoctype && (c == 'A' || c == 'E' || c == 'N'))
            {
                nState |= S_DECLARATION;
                pMarker = ">";
                nMarkerLength = 1;
            }
            else
            {
                fnSyntaxError(bInDoctype ? "doctype_tag_syntax" : "exclamation_tag_syntax");
                --n;
            }
        }
        else if (nState & S_LT_EXCL_DASH)
        {
            nState &= ~S_LT_EXCL_DASH;
            if (c == '-')
            {
                if (!(nState & S_DOCTYPE))
                    eKind = K_COMMENT;
                pMarker = "-->";
                nMarkerLength = 3;
            }
            else
            {
                fnSyntaxError("comment_tag_syntax");
                --n;
            }
        }
        else if (nState & S_LT_EXCL_BRACKET)
        {
            nState &= ~S_LT_EXCL_BRACKET;
            if (c == 'C')
            {
                eKind = K_CDATA;
                pMarker = "]]>";
                nMarkerLength = 3;
            }
            else
            {
                fnSyntaxError("cdata_section_syntax");
                --n;
            }
        }
        else if (nState & S_DOCTYPE)
        {
            if (c == '<')
                nState |= S_LT;
            else if (c == '>')
            {
                m_nNext = n + 1;
                break;
            }
        }
        else if (eKind == K_WHITESPACE)
        {
            if (c == '<')
            {
                m_nNext = n;
                break;
            }
            if (!IsWhitespace(c))
            {
                // Text after whitespace keeps the whitespace; the byte is looked at again.
                eKind = K_TEXT;
                pMarker = "<";
                nMarkerLength = 1;
                --n;
            }
        }
        else if (eKind == K_NONE)
        {
            if (c == '<')
                nState |= S_LT;
            else if (IsWhitespace(c))
                eKind = K_WHITESPACE;
            else
            {
                eKind = K_TEXT;
                pMarker = "<";
                nMarkerLength = 1;
                --n;
            }
        }
    }

    node.nLength = m_nNext - node.nStart;
    switch (eKind)
    {
    case K_START:
        node.nNodeType = CXmlMarkup::XNT_ELEMENT;
        break;
    case K_END:
        node.nNodeType = MST_END_TAG;
        break;
    case K_PI:
        node.nNodeType = CXmlMarkup::XNT_PROCESSING_INSTRUCTION;
        break;
    case K_COMMENT:
        node.nNodeType = CXmlMarkup::XNT_COMMENT;
        break;
    case K_CDATA:
        node.nNodeType = CXmlMarkup::XNT_CDATA_SECTION;
        break;
    case K_DOCTYPE:
        node.nNodeType = CXmlMarkup::XNT_DOCUMENT_TYPE;
        break;
    case K_TEXT:
        node.nNodeType = CXmlMarkup::XNT_TEXT;
        break;
    case K_WHITESPACE:
        node.nNodeType = CXmlMarkup::XNT_WHITESPACE;
        break;
    default:
        node.nNodeType = MST_BAD;
        break;
    }
    return node.nNodeType;
}

} // namespace Vexmira
