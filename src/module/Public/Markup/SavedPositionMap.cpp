/*
 * Keeps positions under string names in hash buckets; saving and finding choose the bucket by the
 * same byte sum, and a name has at most one entry.
 */
#include "SavedPositionMap.h"

namespace Vexmira
{

// A count of zero or less becomes 7, so BucketOf never divides by zero.
SavedPositionMap::SavedPositionMap(int32_t nBuckets)
    : m_vecBuckets(static_cast<size_t>(nBuckets > 0 ? nBuckets : 7))
{
}

size_t SavedPositionMap::BucketOf(const std::string& strName) const
{
    // For "ab" the sum is 97 + 98 = 195, which is bucket 6 of 7.
    uint32_t nSum = 0;
    for (const char c : strName)
        nSum += static_cast<unsigned char>(c);
    return nSum % m_vecBuckets.size();
}

void SavedPositionMap::Save(const std::string& strName, int32_t nWhich, int32_t iPos)
{
    std::vector<Entry>& vecBucket = m_vecBuckets[BucketOf(strName)];
    for (Entry& entry : vecBucket)
    {
        if (entry.strName == strName)
        {
            entry.nWhich = nWhich;
            entry.iPos = iPos;
            return;
        }
    }
    vecBucket.push_back({strName, nWhich, iPos});
}

// The pointer leads into a bucket's vector, so a later Save or RemoveIf can invalidate it.
const SavedPositionMap::Entry* SavedPositionMap::Find(const std::string& strName) const
{
    for (const Entry& entry : m_vecBuckets[BucketOf(strName)])
    {
        if (entry.strName == strName)
            return &entry;
    }
    return nullptr;
}

} // namespace Vexmira
