#pragma once

#include <wallux/WalluxApi.h>

#include <vector>

namespace Wallux
{

// TInfo_Decoder of the resource database: one row per decoder, read by column position. Every value is
// bound; the password is kept sealed. A failure throws CError kind 3.
class CDecoderDataProcess
{
public:
    static void Select(std::vector<tagDecoderData>& out);
    // Stores the new row's key in the record.
    static void Insert(tagDecoderData& rec);
    // Every stored field except Lsh_Matrix and SlotNum, which keep the values of the insert.
    static void Update(const tagDecoderData& rec);
    static void Delete(int lsh);
    static void DeleteAll();
};

} // namespace Wallux
