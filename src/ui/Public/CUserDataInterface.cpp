/*
 * Stores the pairs in a vector searched linearly by key; SetData appends only when the search
 * fails, so a key occurs once.
 */
#include "CUserDataInterface.h"

#include <algorithm>

void CUserDataInterface::SetData(const QVariant& value, int iKey)
{
    auto it = std::find_if(m_vecData.begin(), m_vecData.end(),
                           [iKey](const auto& pair) { return pair.first == iKey; });
    if (it == m_vecData.end())
    {
        if (value.isValid())
        {
            m_vecData.emplace_back(iKey, value);
        }
        return;
    }
    if (!value.isValid())
    {
        m_vecData.erase(it);
        return;
    }
    // An int 1 and a double 1.0 compare equal as QVariants, so without the type check such a
    // replacement would be lost.
    if (it->second.metaType() == value.metaType() && it->second == value)
    {
        return;
    }
    it->second = value;
}

QVariant CUserDataInterface::GetData(int iKey) const
{
    auto it = std::find_if(m_vecData.begin(), m_vecData.end(),
                           [iKey](const auto& pair) { return pair.first == iKey; });
    return it != m_vecData.end() ? it->second : QVariant();
}
