#pragma once

#include "PlayWnd/CPlayWndBottom.h"

class QToolButton;

// The tool bar over the bottom of an e-map popup's video: the popup's seven buttons, right-aligned; the
// popup connects them and changes their icons as its states change.
class CEMapPreviewBottom : public CPlayWndBottom
{
    Q_OBJECT

public:
    explicit CEMapPreviewBottom(QWidget* pParent = nullptr);
    ~CEMapPreviewBottom() override;

    void CreateButtons();
    void HideAllButtons();
    // The digital-zoom button keeps the hover look while the zoom is on.
    void SetEZoomOn(bool bOn);

    QToolButton* m_pBtnSnapshot = nullptr;
    QToolButton* m_pBtnRecord = nullptr;
    QToolButton* m_pBtnVoiceTalk = nullptr;
    QToolButton* m_pBtnEZoom = nullptr;
    QToolButton* m_pBtnPTZ = nullptr;
    QToolButton* m_pBtnStreamConfig = nullptr;
    QToolButton* m_pBtnSound = nullptr;
};
