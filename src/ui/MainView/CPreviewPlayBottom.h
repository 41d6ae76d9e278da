#pragma once

#include "PlayWnd/CPlayWndBottom.h"

#include <QList>

class CSlider;
class QToolButton;

// The bottom tool bar of a live window: the live tools, or the instant-playback controls, or the
// tracking-zoom slider. It only decides which of its buttons show; the window connects and drives them.
class CPreviewPlayBottom : public CPlayWndBottom
{
    Q_OBJECT

public:
    explicit CPreviewPlayBottom(QWidget* pParent = nullptr);

    // 0 live view, 1 instant playback; the tag buttons show only in playback and only when asked.
    void SetMode(int iMode, bool bShowTags);
    int GetMode() const { return m_iMode; }
    // A tool whose mode is on keeps the hover look.
    static void SetButtonActive(QToolButton* pButton, bool bActive);
    void ToggleTrackingZoom() { m_bTrackingZoom = !m_bTrackingZoom; }
    bool IsTrackingZoom() const { return m_bTrackingZoom; }
    void SetTrackingZoomAvailable(bool bAvailable) { m_bTrackingZoomAvailable = bAvailable; }
    // The groups the last SetMode handed to the bar.
    QList<QWidget*> LeftWidgets() const { return m_listLeft; }
    QList<QWidget*> RightWidgets() const { return m_listRight; }

    QToolButton* m_pQuickAddTag;
    QToolButton* m_pCustomAddTag;
    QToolButton* m_pDownLoadTag;
    QToolButton* m_pSnapshot;
    QToolButton* m_pRecord;
    QToolButton* m_pTalk;
    QToolButton* m_pEZoom;
    QToolButton* m_pPTZ;
    QToolButton* m_pStreamState;
    QToolButton* m_pStreamConfig;
    QToolButton* m_pStop;
    QToolButton* m_pSwitch;
    QToolButton* m_pSound;
    QToolButton* m_pPlaybackSound;
    QToolButton* m_pPlaybackRecord;
    QToolButton* m_pPlaybackSnapshot;
    QToolButton* m_pPlay;
    QToolButton* m_pPlaybackStop;
    QToolButton* m_pFast;
    QToolButton* m_pSlow;
    QToolButton* m_pFrame;
    QToolButton* m_pTrackingZoom;
    CSlider* m_pTrackSlider;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void CreateButtons();
    void ApplyButtons();
    QToolButton* AddButton(const char* pszIcon, const char* pszTip, bool bPlayControl);

    int m_iMode = 0;
    bool m_bTrackingZoom = false;
    bool m_bTrackingZoomAvailable = false;
    bool m_bLayoutPending = false;
    QList<QWidget*> m_listButtons;
    QList<QWidget*> m_listLeft;
    QList<QWidget*> m_listRight;
};
