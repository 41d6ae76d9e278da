#pragma once

#include "PlayWnd/CPlayWndBottom.h"

class CPushButton;

// The small top bar of a live window: one indicator held down, the local recording's or the instant
// playback's speed. Indicators, not commands.
class CMainviewPreviewWndTop : public CPlayWndBottom
{
    Q_OBJECT

public:
    explicit CMainviewPreviewWndTop(QWidget* pParent = nullptr);

    // 0 shows the record indicator, any other value the speed indicator.
    void SetMode(int iMode);
    int GetMode() const { return m_iMode; }

    CPushButton* m_pRecord;
    CPushButton* m_pSpeed;

private:
    void CreateButtons();

    int m_iMode = 0;
};
