#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// Named cursor positions of one markup document, hashed by the sum of the name's bytes.
class SavedPositionMap
{
public:
    enum Which : int32_t
    {
        SAVED_PARENT = 0,
        SAVED_MAIN = 1,
        SAVED_CHILD = 2,
    };

    struct Entry
    {
        std::string strName;
        int32_t nWhich;
        int32_t iPos;
    };

    explicit SavedPositionMap(int32_t nBuckets);

    int32_t GetBucketCount() const { return static_cast<int32_t>(m_vecBuckets.size()); }
    void Save(const std::string& strName, int32_t nWhich, int32_t iPos);
    const Entry* Find(const std::string& strName) const;
    // Drops every entry whose element the predicate names as gone.
    template <typename Predicate> void RemoveIf(Predicate fnGone)
    {
        for (std::vector<Entry>& vecBucket : m_vecBuckets)
        {
            std::erase_if(vecBucket, [&fnGone](const Entry& entry) { return fnGone(entry.iPos); });
        }
    }

private:
    size_t BucketOf(const std::string& strName) const;

    std::vector<std::vector<Entry>> m_vecBuckets;
};

} // namespace Vexmira
