/*
 * Fills small records of allowed values from capability text. Each constructor passes its text to
 * Parse, which returns at once when the text is empty, so a record built without text stays
 * invalid. The numeric records read named entries through a CCapabilityReader, while the word list
 * splits its text itself. Flags are raised and never lowered, so a record parsed twice stays valid
 * even if the second text holds nothing usable.
 */
#include "CValueRange.h"

#include "Public/Markup/CCapabilityReader.h"

#include <string_view>

namespace Vexmira
{

CValueRange::CValueRange(const std::string& strContent)
{
    Parse(strContent);
}

void CValueRange::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // Both bounds are read before either result is tested, so a missing Min does not stop Max from
    // being read.
    const bool bMin = reader.Number("Min", Min);
    const bool bMax = reader.Number("Max", Max);
    // A bound that was found is kept even when its partner is missing.
    if (!bMin || !bMax)
        return;
    Default.valid |= reader.Number("Default", Default.value);
    valid = true;
}

void CValueRange::AssignBounds(uint32_t nMin, uint32_t nMax)
{
    Min = nMin;
    Max = nMax;
    // Bounds 0 and 100 raise the flag; 0 and 0 overwrite the numbers but leave the flag as it was.
    valid |= Min != 0 || Max != 0;
}

CValueList::CValueList(const std::string& strContent)
{
    Parse(strContent);
}

void CValueList::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    reader.NumberList("Range", values);
    if (values.empty())
        return;
    Default.valid |= reader.Number("Default", Default.value);
    valid = true;
}

void CValueList::AssignValues(const std::vector<int32_t>& vecValues)
{
    values = vecValues;
    valid |= !values.empty();
}

CValueRangeOrList::CValueRangeOrList(const std::string& strContent)
{
    Parse(strContent);
}

void CValueRangeOrList::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    range.Parse(strContent);
    // The flag outlives a call, so a range found by an earlier Parse also keeps the list from
    // being read.
    if (!range.valid)
        list.Parse(strContent);
    valid |= range.valid || list.valid;
}

COptionList::COptionList(const std::string& strText)
{
    Parse(strText);
}

void COptionList::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    // Cleared only after the empty check: new text replaces the old words, empty text keeps them.
    options.clear();
    CCapabilityReader::ForEachPiece(strText,
                                    [this](std::string_view piece)
                                    {
                                        // One word per piece: leading blanks skipped, the word
                                        // ends at the next blank.
                                        const size_t nStart = piece.find_first_not_of(" \t\n\v\f\r");
                                        if (nStart == std::string_view::npos)
                                        {
                                            // A blank piece still takes a place, so the words
                                            // after it keep their positions.
                                            options.emplace_back();
                                            return;
                                        }
                                        piece.remove_prefix(nStart);
                                        // With no blank after the word, find_first_of gives npos
                                        // and substr takes the whole rest.
                                        options.emplace_back(
                                            piece.substr(0, piece.find_first_of(" \t\n\v\f\r")));
                                    });
    valid |= !options.empty();
}

} // namespace Vexmira
