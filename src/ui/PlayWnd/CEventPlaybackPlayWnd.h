#pragma once

#include "CPlayerFrame.h"

class CPlayWndGroup;
class QLabel;

// A playback pane of the event search page: numbered by its group, captioned "Window n", and selecting
// itself through the group when clicked.
class CEventPlaybackPlayWnd : public CPlayerFrame
{
    Q_OBJECT

public:
    explicit CEventPlaybackPlayWnd(QWidget* pParent = nullptr);

    void SetIndex(int iIndex);
    int GetIndex() const { return m_iIndex; }
    void SetGroup(CPlayWndGroup* pGroup) { m_pGroup = pGroup; }
    CPlayWndGroup* GetGroup() const { return m_pGroup; }
    QString Caption() const;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    CPlayWndGroup* m_pGroup = nullptr;
    QLabel* m_pCaption;
    int m_iIndex = -1;
};
