#pragma once

#include "CBaseFrame.h"

// What pages 6, 13 and 17 show when the TV-wall library is missing or of another build.
class CAbsentLibraryPage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CAbsentLibraryPage(int iPageType, QWidget* pParent = nullptr);

    int GetPageType() override { return m_iPageType; }

private:
    const int m_iPageType;
};
