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

private:
    void FillList();
    void OnSelectionChanged();

    QTableWidget* m_pDecoderList = nullptr;
    QPushButton* m_pAddBtn = nullptr;
    QPushButton* m_pModifyBtn = nullptr;
    QPushButton* m_pRemoveBtn = nullptr;
    QPushButton* m_pConfigBtn = nullptr;
    QPushButton* m_pPEXDBtn = nullptr;
};

} // namespace Wallux
