/*
 * Moves one cursor, m_nNext, through markup text that stays in the caller's memory. ScanNode cuts
 * off the node at the cursor and leaves the cursor behind it; FindName and FindAttribute pick out
 * single tokens from the cursor on. They report a token through m_nL and m_nR, the offsets of its
 * first and last byte, which GetText and Match then read, so those two refer to the token found
 * last. The end of the text shows up as a zero byte, and the loops rely on this to stop.
 */
#include "MarkupToken.h"

#include "CXmlMarkup.h"
#include "MarkupByteClass.h"
#include "MarkupNode.h"

#include <algorithm>
#include <cstring>

namespace Vexmira
{

namespace
{

using MarkupByteClass::FoldAscii;
using MarkupByteClass::Is;
namespace BC = MarkupByteClass;

bool IsWhitespace(unsigned char c)
{
    return Is(c, BC::WHITESPACE);
}

} // namespace

// Keeps the pointer and makes no copy, so the text must outlive the token. A null text becomes an
// empty one, which spares the methods a null test. An nEnd of INT32_MAX means that the text runs
// to its zero byte.
MarkupToken::MarkupToken(const char* pText, int32_t nFlags, int32_t nEnd)
    : m_pText(pText ? pText : ""), m_nEnd(nEnd), m_nFlags(nFlags)
{
}

std::string MarkupToken::GetText() const
{
    // An empty token has its last byte before its first, as for a value of "": m_nR is then m_nL -
    // 1.
    if (m_nR < m_nL)
        return std::string();
    return std::string(m_pText + m_nL, static_cast<size_t>(Length()));
}

// Sets the token to the next name after whitespace. At the end of the text it returns false and
// leaves the previous token's bounds in place.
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
    // A stop byte is a token of its own, one byte long. Without this step the cursor would stay on
    // it for ever.
    if (Is(At(n), BC::NAME_STOP))
        ++n;
    else
    {
        while (!Is(At(n), BC::NAME_STOP | BC::END))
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

// Compares the token with the start of pName, which may be longer than the token: the byte after
// the compared part must then be a terminator. When both have the same length a zero stands in for
// that byte. A null name does not match.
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
    return Is(cAfter, BC::MATCH_TERMINATOR);
}

// Looks for an attribute by name if pName is given, else by its number, counting from 0. A
// negative nFirst means that the cursor is before the tag name, which is then skipped; otherwise
// the cursor is behind it and nFirst is the number of the next attribute. On success the token is
// the value, or the name if there is no value or if only a number without pstrName was given. The
// first match wins when a name occurs twice.
bool MarkupToken::FindAttribute(const char* pName, int32_t nAttribute, std::string* pstrName, int32_t nFirst)
{
    bool bTagName = nFirst < 0;
    bool bValueNext = false;
    bool bFound = false;
    int32_t nCount = nFirst < 0 ? 0 : nFirst;
    int32_t nFoundL = 0;
    int32_t nFoundR = -1;
    m_bValueFound = false;
    // Without a value the attribute ends where the whitespace before the next token begins.
    const auto fnFoundWithoutValue = [&]()
    {
        m_nL = nFoundL;
        m_nR = nFoundR;
        m_bValueFound = false;
        // The search may already have read the following name to learn that no value comes, so
        // resuming has to go back to before it.
        m_nResume = m_nPreSpaceStart;
        return true;
    };
    for (;;)
    {
        // A local index: the text's bytes could alias the members as far as the compiler knows.
        int32_t nAt = m_nNext;
        m_nPreSpaceStart = nAt;
        while (IsWhitespace(At(nAt)))
            ++nAt;
        m_nNext = nAt;
        m_nPreSpaceLength = nAt - m_nPreSpaceStart;
        const unsigned char c = At(nAt);
        // The end of the tag; a value never begins with '>'.
        if (!c || c == '>' || (!bValueNext && (c == '/' || c == '?')))
        {
            // Steps back over the whitespace, so that another call from here meets the end of the
            // tag again.
            m_nNext = m_nPreSpaceStart;
            return bFound ? fnFoundWithoutValue() : false;
        }
        bool bQuoted = false;
        if (c == '"' || c == '\'')
        {
            // The token excludes the quotes. If the closing quote is missing, it runs to the end
            // of the text and the cursor stays on the end.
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
            // An unquoted value ends only at whitespace, '>' or the end of the text, so in
            // href=/a/b the slashes belong to the value.
            if (bValueNext)
            {
                while (!Is(At(n), BC::WHITESPACE | BC::END) && At(n) != '>')
                    ++n;
            }
            else
            {
                while (!Is(At(n), BC::ATTRIBUTE_STOP | BC::END))
                    ++n;
            }
            // A stop byte at the very start forms a token of one byte, so each round moves the
            // cursor on.
            if (n == m_nL)
                ++n;
            m_nR = n - 1;
            m_nNext = n;
        }
        // Values are used up here, before the name handling, so the value of another attribute is
        // not compared or counted as a name.
        if (bValueNext)
        {
            bValueNext = false;
            if (bFound)
            {
                m_bValueFound = true;
                m_nResume = m_nNext;
                return true;
            }
            continue;
        }
        if (!bQuoted && c == '=')
        {
            // bFound stays set, so after a matching name the next token is returned as its value.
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
            pstrName->assign(m_pText + m_nL, static_cast<size_t>(std::max(Length(), 0)));
            bFound = true;
            nFoundL = m_nL;
            nFoundR = m_nR;
        }
        // Counts names only. With number 1 in a x=1 y=2, after the tag name x makes the count 1,
        // its value is passed over, and y is the match.
        ++nCount;
    }
}

int32_t MarkupToken::ScanNode(MarkupNode& node)
{
    // A text read up to its zero byte needs no bound test per byte.
    return m_nEnd == INT32_MAX ? ScanNodeIn<false>(node) : ScanNodeIn<true>(node);
}

// Reads byte by byte with three things to go by: eKind is what the node has turned out to be, the
// bits of nState tell what is open or expected at this point, and pMarker is the text that must
// complete the node or an inner declaration. While pMarker is null, the bytes still decide on the
// kind. For a tag or processing instruction the token is left on its name.
template <bool bBounded> int32_t MarkupToken::ScanNodeIn(MarkupNode& node)
{
    const unsigned char* const pText = reinterpret_cast<const unsigned char*>(m_pText);
    const int32_t nEnd = m_nEnd;
    const auto At = [=](int32_t n) -> unsigned char
    {
        if constexpr (bBounded)
            return n < nEnd ? pText[n] : 0;
        else
            return pText[n];
    };

    // Bits rather than plain values, because S_DOCTYPE stays set while the others come and go for
    // the declarations nested in it.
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

    // The node may be reused from an earlier scan, so flags and message are reset here.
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

    // Makes the node bad and lets it run to the next '>' or up to the next '<'. Callers step back
    // one byte so that the offending byte is tested against this too: "<1>" is one bad node of
    // three bytes, while "<<a>" gives a bad node of one byte and then a good tag.
    const auto fnSyntaxError = [&](const char* pResult)
    {
        CXmlMarkup::AddResult(node.strMessage, pResult, nullptr, 0, node.nStart, -1);
        eKind = K_BAD;
        pMarker = ">";
        nMarkerLength = 1;
    };
    // Inside quotes only the same quote counts; false when no quote is open.
    const auto fnInQuotes = [&nState](unsigned char c)
    {
        if (nState & S_SQUOTE)
        {
            if (c == '\'')
                nState &= ~S_SQUOTE;
            return true;
        }
        if (nState & S_DQUOTE)
        {
            if (c == '"')
                nState &= ~S_DQUOTE;
            return true;
        }
        return false;
    };
    // Attribute values of a start tag (or a bad node), so that '>' inside quotes does not end it;
    // the last two bytes are kept for the empty-tag test.
    const auto fnTrackValue = [&](unsigned char c)
    {
        if (!fnInQuotes(c))
        {
            // Quotes open a value only as its first byte after '=' and any whitespace. Elsewhere
            // in a tag they have no effect on where it ends.
            if (nState & S_EQUALS)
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
        }
        // Must follow the state change above, so that in x=/ the slash itself already counts as
        // part of an unquoted value.
        if (c == '/')
            bSlashInUnquoted = (nState & S_UNQUOTED) != 0;
        cBeforeLast = cLast;
        cLast = c;
    };

    int32_t n = m_nNext;
    for (;; ++n)
    {
        // Runs in which no byte changes the state are passed in one step.
        if (bInName)
        {
            while (!Is(At(n), BC::NAME_END_IN_TAG | BC::END))
                ++n;
        }
        else if (eKind == K_TEXT)
        {
            while (!Is(At(n), BC::TEXT_STOP | BC::END))
                ++n;
        }
        else if (eKind == K_WHITESPACE)
        {
            while (Is(At(n), BC::WHITESPACE))
                ++n;
        }
        else if (eKind == K_COMMENT || eKind == K_CDATA || eKind == K_PI || eKind == K_END)
        {
            // Only a '>' can complete their markers.
            while (!Is(At(n), BC::END) && At(n) != '>')
                ++n;
        }
        else if (eKind == K_START)
        {
            // Up to the '>' that ends the tag only the attribute values change state; the byte that
            // ends the tag (or the text) is handled below. Between the bytes that matter (the closing
            // quote, '=' outside values, whitespace after an unquoted value, '/', '>') whole runs
            // are passed, keeping their last two bytes for the empty-tag test.
            for (;; ++n)
            {
                const int32_t nFrom = n;
                if (nState & (S_SQUOTE | S_DQUOTE))
                {
                    const unsigned char cQuote = (nState & S_SQUOTE) ? '\'' : '"';
                    while (!Is(At(n), BC::END) && At(n) != cQuote)
                        ++n;
                }
                else if (nState & S_UNQUOTED)
                {
                    while (!Is(At(n), BC::END | BC::UNQUOTED_STOP))
                        ++n;
                }
                else if (!(nState & S_EQUALS))
                {
                    while (!Is(At(n), BC::END | BC::TAG_STOP))
                        ++n;
                }
                // A run of two or more bytes replaces the kept pair, a single byte shifts it, and
                // an empty run leaves it alone.
                if (n - nFrom >= 2)
                {
                    cBeforeLast = At(n - 2);
                    cLast = At(n - 1);
                }
                else if (n - nFrom == 1)
                {
                    cBeforeLast = cLast;
                    cLast = At(n - 1);
                }
                const unsigned char cTag = At(n);
                if (!cTag || (cTag == '>' && !(nState & (S_SQUOTE | S_DQUOTE))))
                    break;
                // Right after '=' no run is skipped, so each byte comes through here until one of
                // them settles the kind of value.
                fnTrackValue(cTag);
            }
        }
        const unsigned char c = At(n);
        if (!c)
        {
            m_nNext = n;
            // Nothing at all has begun, so this is the regular end. Text and whitespace may end
            // here as complete nodes; anything else was cut off and becomes a bad node. The cursor
            // rests on the end, so the next scan reports the end of the document.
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
            if (!Is(c, BC::NAME_END_IN_TAG))
                continue;
            // The name becomes the current token. The byte that ended it goes on to the tests
            // below, since it may also be the '>' that closes the tag.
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
                    // Decides whether the last slash closes the tag or belongs to a value. In <a
                    // x=1/> it follows '1' inside an unquoted value, so the tag is not empty. In
                    // <a x=1 /> the space has ended the value, and in <a x= /> the slash comes
                    // after whitespace, so both are empty tags.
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
                // The '<' is not consumed, as it starts the next node. For a bad node this holds
                // even inside quotes, which limits how much text one error can take in.
                m_nNext = n;
                break;
            }
            if (eKind == K_START || (eKind == K_BAD && !(nState & S_DOCTYPE)))
                fnTrackValue(c);
            else if (nState & S_DECLARATION)
            {
                // Literals of a markup declaration may hold '>'; comments and processing
                // instructions of the internal subset end at their own markers whatever they hold.
                if (!fnInQuotes(c))
                {
                    if (c == '"')
                        nState |= S_DQUOTE;
                    else if (c == '\'')
                        nState |= S_SQUOTE;
                }
            }
            continue;
        }

        // No end marker pending.
        if (nState & S_LT)
        {
            // The byte after '<' chooses the kind. Inside a document type only the end marker is
            // set; kind and name stay untouched, because the whole document type is a single node.
            nState &= ~S_LT;
            const bool bInDoctype = (nState & S_DOCTYPE) != 0;
            if (Is(c, BC::NAME_START))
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
                    // The name begins after the '/', as it does after the '?' of a processing
                    // instruction.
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
            // Only the first letter after "<!" is looked at: a capital D for a document type, and
            // within one A, E or N, the initials of ATTLIST, ELEMENT, ENTITY and NOTATION. A '['
            // is accepted only outside a document type.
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
                // Makes quotes count until the declaration ends, so an entity value may contain
                // '>'.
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
                // A comment inside a document type needs only its end marker; changing the kind
                // would lose the enclosing node.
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
            // Reached only between nested declarations, since those have a marker pending. In
            // <!DOCTYPE a [<!ENTITY b ">">]> the quoted '>' is passed over, the next one ends the
            // entity, and the last one ends the node here.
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
                // Whitespace alone up to a '<' is a node of its own type.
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
                // Steps back so that the run loop for text starts at this byte.
                --n;
            }
        }
    }

    // The node ends where the cursor stands, so repeated scans cover the text without gaps or
    // overlaps.
    node.nLength = m_nNext - node.nStart;
    switch (eKind)
    {
    case K_START:
        node.nNodeType = CXmlMarkup::XNT_ELEMENT;
        break;
    case K_END:
        // This result is 0, so callers must not read a zero as nothing found.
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
