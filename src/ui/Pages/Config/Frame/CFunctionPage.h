#pragma once

#include "CConfigPage.h"

#include <functional>
#include <utility>

// A page whose parts are still functions of its dialog: its rows come from fnDescribe, its visit is
// the dialog's own, and its first-visit flag is the dialog's member.
class CFunctionPage : public CConfigPage
{
public:
    struct Parts
    {
        std::function<void(PageTable&)> describe;
        std::function<void()> read;
        std::function<void()> save;
    };

    CFunctionPage(const char* pszName, bool* pFirst, Parts parts)
        : CConfigPage(pszName), m_parts(std::move(parts))
    {
        Table().pFirst = pFirst;
    }

    void Describe(PageTable& table) override
    {
        if (m_parts.describe)
            m_parts.describe(table);
    }
    void Read() override
    {
        if (m_parts.read)
            m_parts.read();
    }
    void Save() override
    {
        if (m_parts.save)
            m_parts.save();
    }

private:
    Parts m_parts;
};
