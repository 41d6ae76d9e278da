// Parses arbitrary bytes as markup, reads every node, then edits the document as the input says.
// Edits that keep a well-formed document well-formed must leave the same tree a fresh parse builds.
#include "Public/Markup/CXmlMarkup.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

using Vexmira::CXmlMarkup;

namespace
{

// A cursor over the fuzzer's bytes, which it neither copies nor owns, so the buffer must outlive
// it. Byte() gives 0 once the bytes run out, so a step cut off in the middle still decodes to
// something.
class FuzzInput
{
public:
    FuzzInput(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    bool Empty() const { return m_nPos >= m_nSize; }
    uint8_t Byte() { return Empty() ? 0 : m_pData[m_nPos++]; }
    // A length-prefixed text.
    std::string Text(size_t nMax)
    {
        const size_t nLength = std::min<size_t>(Byte() % (nMax + 1), m_nSize - std::min(m_nPos, m_nSize));
        std::string strText(reinterpret_cast<const char*>(m_pData + m_nPos), nLength);
        m_nPos += nLength;
        return strText;
    }
    std::string Rest()
    {
        std::string strText(reinterpret_cast<const char*>(m_pData + m_nPos),
                            m_nSize - std::min(m_nPos, m_nSize));
        m_nPos = m_nSize;
        return strText;
    }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

// These names are well-formed, so using one in an edit cannot spoil the document. The table is
// short on purpose of hits: a name added in one step is likely to be looked up in a later one. A
// byte of 9 gives 9 % 7 = 2, "item".
std::string PlainName(FuzzInput& input)
{
    static const char* const s_arrNames[] = {"a", "b", "item", "Config", "x:y", "\xE4\xB8\xAD", "r"};
    return s_arrNames[input.Byte() % (sizeof(s_arrNames) / sizeof(s_arrNames[0]))];
}

// One input byte spread over the editing flags.
int32_t Flags(uint8_t nByte)
{
    // The position in this table is the bit number in the input byte: 0x41 has bits 0 and 6 set
    // and gives XNF_CDATA | XNF_CHILD. Reordering the entries changes what saved inputs do.
    static const int32_t s_arrFlags[] = {
        CXmlMarkup::XNF_CDATA,     CXmlMarkup::XNF_NO_LINES, CXmlMarkup::XNF_SPACE_BEFORE_SLASH,
        CXmlMarkup::XNF_KEEP_REFS, CXmlMarkup::XNF_NO_END,   CXmlMarkup::XNF_BEFORE,
        CXmlMarkup::XNF_CHILD,     CXmlMarkup::XNF_REPLACE};
    int32_t nFlags = 0;
    for (int i = 0; i < 8; ++i)
    {
        if (nByte & (1 << i))
            nFlags |= s_arrFlags[i];
    }
    return nFlags;
}

// The scanner stops at a zero byte, so a value holding one would cut the fresh parse short and
// make the tree check fail for a harmless edit.
std::string WithoutNulls(std::string strText)
{
    std::erase(strText, '\0');
    return strText;
}

// Walks the siblings from the current position on, depth first, and appends one record per
// element. It moves the position of the document it is given, so callers pass a copy.
void Describe(CXmlMarkup& xml, int nDepth, std::string& strOut)
{
    while (xml.FindElement())
    {
        strOut += std::to_string(nDepth) + xml.GetTagName() + "[" + xml.GetElementContent() + "]";
        std::string strName;
        std::string strValue;
        // Only the first 64 attributes of an element are compared; a difference beyond them goes
        // unnoticed.
        for (int i = 0; i < 64 && xml.GetNthAttribute(i, strName, strValue); ++i)
            strOut += strName + "=" + strValue;
        strOut += xml.GetData() + xml.GetElementPath() + "\n";
        if (xml.EnterElement())
        {
            // The children are walked to their end before LeaveElement returns to the parent, so
            // that the next FindElement goes on with the parent's next sibling.
            Describe(xml, nDepth + 1, strOut);
            xml.LeaveElement();
        }
    }
}

// Takes a copy because the walk starts by resetting the position, while the caller's document must
// stay where it is for the next step.
std::string DescribeTree(CXmlMarkup xml)
{
    xml.ResetPosition();
    std::string strOut;
    Describe(xml, 0, strOut);
    return strOut;
}

void CheckAgainstReparse(const CXmlMarkup& xml, int nStep)
{
    // Both sides are reduced to text the same way, one from the edited tree and one from a new
    // parse of its own output. They differ when an edit left the tree and the text out of step.
    if (DescribeTree(xml) != DescribeTree(CXmlMarkup(xml.GetDocText())))
    {
        std::fprintf(stderr, "tree differs from a fresh parse by step %d:\n%s\n", nStep,
                     xml.GetDocText().c_str());
        std::abort();
    }
}

// The results are dropped: the calls are made to run the readers on every kind of node, including
// those that have no tag name or attributes. The copy keeps the caller's position.
void ReadAllNodes(CXmlMarkup xml)
{
    xml.ResetPosition();
    for (int i = 0; i < 4096 && xml.FindNode(); ++i)
    {
        xml.GetTagName();
        xml.GetData();
        xml.GetAttribute("encoding");
        xml.GetSubDocument();
    }
}

// A file round trip through every detection and conversion path.
void LoadAndSave(const std::string& strBytes)
{
    // The process number keeps fuzzers running side by side off each other's files. The names are
    // static, so each input overwrites the same two files.
    static const std::string s_strIn = "/tmp/vx_markup_fuzz_" + std::to_string(::getpid()) + ".xml";
    static const std::string s_strOut = s_strIn + ".out";
    if (FILE* pFile = std::fopen(s_strIn.c_str(), "wb"))
    {
        std::fwrite(strBytes.data(), 1, strBytes.size(), pFile);
        std::fclose(pFile);
    }
    CXmlMarkup xml;
    // The result is ignored, since arbitrary bytes may well be refused; Save then runs on whatever
    // the object holds after that.
    xml.Load(s_strIn);
    xml.GetErrorText();
    xml.Save(s_strOut);
    CXmlMarkup again;
    again.Load(s_strOut);
    ReadAllNodes(again);
}

} // namespace

// The input is read as a mode byte, the document's text, then steps of an operation byte, a flags
// byte and the operands. Changing what a step consumes shifts the meaning of everything after it
// in saved inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 65536)
        return 0;
    FuzzInput input(pData, nSize);
    // Bit 0x20 picks a template, numbered by the low two bits, and the top two bits together pick
    // the file round trip. 0xE1 does both, with template 1.
    const uint8_t nMode = input.Byte();
    // Some inputs start from a well-formed document, so edits on nested trees are checked often.
    static const char* const s_arrTemplates[] = {
        "<r><a><b/></a><c x='1'>t</c></r>",
        "<?xml version=\"1.0\"?>\r\n<Config>\r\n  <item id=\"1\">one</item>\r\n  <item "
        "id=\"2\"><sub/><sub/></item>\r\n"
        "  <!--note-->\r\n  <x><![CDATA[<raw>]]></x>\r\n</Config>\r\n",
        "<!DOCTYPE r [<!ELEMENT r ANY>]><r><a/>text<b><c><d/></c></b><?pi x?><e></e></r>",
        "<a/>",
    };
    // A template gets up to 8 characters of input behind it, so even these documents may turn out
    // malformed. Without a template the text is at most 510 bytes.
    const std::string strDoc =
        (nMode & 0x20) ? s_arrTemplates[nMode % 4] + input.Text(8) : input.Text(255) + input.Text(255);
    // Files are slow: a quarter of the inputs go through them.
    if ((nMode & 0xC0) == 0xC0)
        LoadAndSave(strDoc);

    CXmlMarkup xml(strDoc);
    xml.GetErrorText();
    CXmlMarkup::GetDeclaredEncoding(strDoc);
    ReadAllNodes(xml);
    // A text that parsed cleanly (one root or not) and has no zero byte, where the scanner would
    // stop, must keep reparsing to the tree the edits maintain.
    std::string strProblems = xml.GetResult();
    // These two results describe the number of roots and not broken markup, so they are taken out
    // before testing for problems. Anything left over turns the tree check off.
    for (const char* pBenign : {"<root_has_sibling/>", "<no_root_element/>"})
    {
        const size_t nAt = strProblems.find(pBenign);
        if (nAt != std::string::npos)
            strProblems.erase(nAt, std::strlen(pBenign));
    }
    // Holds while the tree must match a fresh parse. It is set only here; a step can clear it but
    // not restore it, because one raw edit affects all later states.
    bool bOracle = strProblems.empty() && strDoc.find('\0') == std::string::npos;

    for (int nStep = 0; nStep < 64 && !input.Empty(); ++nStep)
    {
        // The low four bits choose the operation and the high bits its variant: 0x8A is operation
        // 10 with 0x80 set, which removes a child element instead of the current one.
        const uint8_t nOp = input.Byte();
        const int32_t nFlags = Flags(input.Byte());
        // Taken before the operation runs. Attributes and data set on another kind of node may not
        // survive a reparse, so cases 8 and 9 then drop the check.
        const bool bOnElement = xml.GetNodeType() == CXmlMarkup::XNT_ELEMENT;
        switch (nOp % 16)
        {
        case 0:
            xml.FindElement();
            break;
        case 1:
            xml.FindElement(PlainName(input));
            break;
        case 2:
            xml.EnterElement();
            break;
        case 3:
            xml.LeaveElement();
            break;
        case 4:
            if (xml.FindElement())
                xml.EnterElement();
            break;
        case 5:
            // An arbitrary name is fine here even with the check on, as a lookup does not change
            // the text.
            xml.FindChildElement(nOp & 0x40 ? PlainName(input) : input.Text(8));
            break;
        case 6:
            xml.FindNode(1 << (input.Byte() % 17));
            break;
        case 7:
            // Plain names and values without zero bytes keep the check against a fresh parse;
            // the no-end form changes what a reparse sees.
            xml.AddElement(PlainName(input), WithoutNulls(input.Text(16)), nFlags & ~CXmlMarkup::XNF_NO_END);
            break;
        case 8:
            if (bOnElement)
                xml.SetAttribute(PlainName(input), WithoutNulls(input.Text(16)), nFlags);
            else
            {
                xml.SetAttribute(input.Text(8), input.Text(8), nFlags);
                bOracle = false;
            }
            break;
        case 9:
            if (bOnElement)
                xml.SetData(WithoutNulls(input.Text(16)),
                            nFlags & (CXmlMarkup::XNF_CDATA | CXmlMarkup::XNF_KEEP_REFS));
            else
            {
                xml.SetData(input.Text(16), nFlags);
                bOracle = false;
            }
            break;
        case 10:
            if (nOp & 0x80)
                xml.RemoveChildElement();
            else
                xml.RemoveElement();
            break;
        case 11:
            // Raw edits: anything goes, and the result need not reparse the same.
            bOracle = false;
            switch (input.Byte() % 6)
            {
            case 0:
                xml.AddElement(input.Text(8), input.Text(16), nFlags);
                break;
            case 1:
                xml.SetElementContent(input.Text(32));
                break;
            case 2:
                xml.AddSubDocument(input.Text(32), nFlags);
                break;
            case 3:
                xml.AddNode(1 << (input.Byte() % 16), input.Text(16), nFlags);
                break;
            case 4:
                xml.RemoveNode();
                break;
            default:
                xml.SetData(input.Text(16), nFlags);
                break;
            }
            break;
        case 12:
            // Names and map numbers come from small ranges, so a restore often meets an earlier
            // save, possibly after edits have removed the element it pointed to.
            if (nOp & 0x80)
                xml.SavePosition(PlainName(input), input.Byte() % 4);
            else if (nOp & 0x40)
                xml.RestorePosition(PlainName(input), input.Byte() % 4);
            else
                xml.SetPositionMapSize(input.Byte() % 16, input.Byte() % 4);
            break;
        case 13:
            xml.GetData();
            xml.GetElementContent();
            xml.GetSubDocument();
            xml.GetElementPath();
            xml.GetAttribute(PlainName(input));
            CXmlMarkup::UnescapeText(strDoc.c_str(), static_cast<int32_t>(strDoc.size()));
            CXmlMarkup::EscapeText(input.Text(16), nFlags);
            break;
        case 14:
        {
            // Runs both the copy constructor and the assignment. The copy is destroyed right
            // after, so later steps would expose any state still tied to it.
            CXmlMarkup copy(xml);
            xml = copy;
            break;
        }
        default:
            xml.ResetPosition();
            break;
        }
        // Checked after read-only steps too, so the step reported is the first one after which the
        // trees differ.
        if (bOracle)
            CheckAgainstReparse(xml, nStep);
    }
    // Also walks trees the check gave up on: after raw edits they may differ from a reparse, but
    // must still be walkable.
    DescribeTree(xml);
    return 0;
}
