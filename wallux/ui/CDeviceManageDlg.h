#pragma once

#include "Frame/CBaseFrame.h"

class QPushButton;
class QTableWidget;

namespace Wallux
{

// The decoder management page: the library's decoders with their operations.
class CDeviceManageDlg : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CDeviceManageDlg(QWidget* pParent = nullptr);
    ~CDeviceManageDlg() override;

    int GetPageType() override { return 13; }
    // Applies the decoder management right the host set.
    void UpdateRight() override;

    void SetDecoderManageRight(bool bRight) { m_bDecoderManageRight = bRight; }
    bool GetDecoderManageRight() const { return m_bDecoderManageRight; }
    // Passed on to the decoder dialogs the page opens.
    void SetSupportScreenCtrl(bool bSupport) { m_bSupportScreenCtrl = bSupport; }
    bool GetSupportScreenCtrl() const { return m_bSupportScreenCtrl; }

private:
    void FillList();
    void OnSelectionChanged();

    // Refused until the host passes the user's right.
    bool m_bDecoderManageRight = false;
    bool m_bSupportScreenCtrl = true;
    QTableWidget* m_pDecoderList = nullptr;
    QPushButton* m_pAddBtn = nullptr;
    QPushButton* m_pModifyBtn = nullptr;
    QPushButton* m_pRemoveBtn = nullptr;
    QPushButton* m_pConfigBtn = nullptr;
    QPushButton* m_pPEXDBtn = nullptr;
};

} // namespace Wallux
