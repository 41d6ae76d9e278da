/*
 * Turns the XML text of a compression answer into the flat arrays of the table. Read walks down
 * from the root to the channel entries and hands each stream element to ReadStream, which writes
 * through the references in StreamFields, so main and sub streams share one reader. No failure is
 * reported: whatever is missing from the answer leaves its fields as they were, so the
 * constructor's defaults must be in place first.
 */
#include "CCompressAbilityTable.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <cstring>

namespace Vexmira
{

namespace
{

// The fields one stream fills: the main channel's or a sub-channel's.
struct StreamFields
{
    // The references are bound to members of the table being read, so a StreamFields must not
    // outlive that table.
    CCompressAbilityTable::Codes& encodeTypes;
    CCompressAbilityTable::Codes& resolutionIndexes;
    CCompressAbilityTable::Names& resolutionNames;
    uint32_t& bitrateMin;
    uint32_t& bitrateMax;
    CCompressAbilityTable::Codes& frameRates;
};

uint32_t UnsignedText(const QDomElement& element)
{
    // Empty, negative, non-numeric or too large text gives 0, which the caller can't tell from a
    // real 0.
    bool bOk = false;
    const uint32_t nValue = element.text().trimmed().toUInt(&bOk);
    return bOk ? nValue : 0;
}

// Pieces from 0 to 29 fill the slots in order; the first piece outside ends the list.
void ReadCodes(const QString& strText, CCompressAbilityTable::Codes& codes)
{
    size_t nSlot = 0;
    for (const QString& strPiece : strText.split(','))
    {
        // An unreadable piece counts as 0 and still takes a slot, while an out-of-range one stops
        // the reading: "3,x,7,30,2" stores 3, 0, 7 and leaves the later slots untouched. Empty
        // text therefore puts 0 in the first slot.
        bool bOk = false;
        const int iValue = strPiece.trimmed().toInt(&bOk);
        const int iCode = bOk ? iValue : 0;
        if (iCode < 0 || iCode >= static_cast<int>(CCompressAbilityTable::SLOTS) ||
            nSlot >= CCompressAbilityTable::SLOTS)
            return;
        codes[nSlot++] = iCode;
    }
}

// The name cut to fit its slot with a terminator, never inside a UTF-8 sequence.
void CopyName(const QString& strName, std::array<char, CCompressAbilityTable::NAME_BYTES>& slot)
{
    QByteArray utf8 = strName.toUtf8();
    // One byte is kept back for the terminator. If the first dropped byte is a continuation byte
    // (10xxxxxx), the cut moves back to that character's lead byte, so the whole character goes. A
    // name that fits skips the loop.
    qsizetype nLength = std::min<qsizetype>(utf8.size(), CCompressAbilityTable::NAME_BYTES - 1);
    while (nLength > 0 && nLength < utf8.size() && (static_cast<unsigned char>(utf8[nLength]) & 0xC0) == 0x80)
        --nLength;
    // Clearing the whole slot supplies the terminator and removes the tail of a longer name stored
    // earlier.
    slot.fill('\0');
    std::memcpy(slot.data(), utf8.constData(), static_cast<size_t>(nLength));
}

void ReadRangeCodes(const QDomElement& element, CCompressAbilityTable::Codes& codes)
{
    // Only the very first child node counts: a comment placed before Range leaves the codes
    // unchanged.
    const QDomNode first = element.firstChild();
    if (first.isElement() && first.nodeName() == "Range")
        ReadCodes(first.toElement().text(), codes);
}

void ReadStream(const QDomElement& stream, const StreamFields& fields)
{
    for (QDomElement child = stream.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        const QString strName = child.tagName();
        if (strName == "VideoEncodeType")
        {
            ReadRangeCodes(child, fields.encodeTypes);
        }
        else if (strName == "VideoResolutionList")
        {
            // The n-th child node fills slot n, comments and all; slots past the last are ignored.
            const QDomNodeList nodes = child.childNodes();
            const int iCount = std::min<int>(nodes.count(), static_cast<int>(CCompressAbilityTable::SLOTS));
            for (int n = 0; n < iCount; ++n)
            {
                const QDomElement entry = nodes.at(n).toElement();
                // A skipped node still uses up its number: entry, comment, entry fills slots 0 and
                // 2, and slot 1 keeps its earlier content.
                if (entry.isNull() || entry.tagName() != "VideoResolutionEntry")
                    continue;
                const QDomElement index = entry.firstChildElement("Index");
                if (!index.isNull())
                    fields.resolutionIndexes[static_cast<size_t>(n)] =
                        static_cast<int32_t>(UnsignedText(index));
                const QDomElement name = entry.firstChildElement("Name");
                if (!name.isNull())
                    CopyName(name.text(), fields.resolutionNames[static_cast<size_t>(n)]);
            }
        }
        else if (strName == "VideoBitrate")
        {
            // Each bound stands alone: a missing one keeps its value, an unreadable one becomes 0.
            const QDomElement min = child.firstChildElement("Min");
            const QDomElement max = child.firstChildElement("Max");
            if (!min.isNull())
                fields.bitrateMin = UnsignedText(min);
            if (!max.isNull())
                fields.bitrateMax = UnsignedText(max);
        }
        else if (strName == "VideoFrameRate")
        {
            ReadRangeCodes(child, fields.frameRates);
        }
    }
}

} // namespace

CCompressAbilityTable::CCompressAbilityTable()
{
    // The code lists need -1 for an unfilled slot because 0 is a valid code; ReadCodes never
    // stores a negative.
    for (Codes* pCodes : {&MainEncodeType, &SubEncodeType, &MainResolutionIndex, &SubResolutionIndex,
                          &MainFrameRate, &SubFrameRate})
        pCodes->fill(-1);
}

void CCompressAbilityTable::Read(const std::string& strAnswer)
{
    QDomDocument document;
    // Text that doesn't parse, or another root element below, leaves the table untouched.
    if (!document.setContent(QByteArray::fromStdString(strAnswer), true))
        return;
    const QDomElement root = document.documentElement();
    if (root.tagName() != "AudioVideoCompressInfo")
        return;
    const StreamFields main{MainEncodeType, MainResolutionIndex, MainResolutionName,
                            MainBitrateMin, MainBitrateMax,      MainFrameRate};
    const StreamFields sub{SubEncodeType, SubResolutionIndex, SubResolutionName,
                           SubBitrateMin, SubBitrateMax,      SubFrameRate};
    // Entries aren't kept apart: all write to the same fields, slot by slot. Encode types "1,2,3"
    // followed by "7" in a later entry end as 7, 2, 3.
    for (QDomElement video = root.firstChildElement("VideoCompressInfo"); !video.isNull();
         video = video.nextSiblingElement("VideoCompressInfo"))
    {
        for (QDomElement list = video.firstChildElement("ChannelList"); !list.isNull();
             list = list.nextSiblingElement("ChannelList"))
        {
            for (QDomElement entry = list.firstChildElement("ChannelEntry"); !entry.isNull();
                 entry = entry.nextSiblingElement("ChannelEntry"))
            {
                for (QDomElement child = entry.firstChildElement(); !child.isNull();
                     child = child.nextSiblingElement())
                {
                    if (child.tagName() == "ChannelNumber")
                        ChannelNumber = UnsignedText(child);
                    else if (child.tagName() == "MainChannel")
                        ReadStream(child, main);
                    else if (child.tagName() == "SubChannelList")
                    {
                        // Sub-channels are merged the same way, so values of an earlier one
                        // survive where a later one has none.
                        for (QDomElement subEntry = child.firstChildElement("SubChannelEntry");
                             !subEntry.isNull(); subEntry = subEntry.nextSiblingElement("SubChannelEntry"))
                            ReadStream(subEntry, sub);
                    }
                }
            }
        }
    }
}

} // namespace Vexmira
