#pragma once

#include "Public/CSingleton.h"

#include <atomic>

// The index of the live play window selected last; -1 until one is selected. Written by the live
// view on the GUI thread, read by the keyboard's message thread.
class CCurrentWndIndex
{
    friend class Vexmira::CSingleton<CCurrentWndIndex>;

public:
    // An equal index changes nothing.
    void SetIndex(int iIndex) { m_iIndex.store(iIndex); }
    int GetIndex() const { return m_iIndex.load(); }

private:
    CCurrentWndIndex() = default;
    ~CCurrentWndIndex() = default;

    std::atomic<int> m_iIndex{-1};
};
