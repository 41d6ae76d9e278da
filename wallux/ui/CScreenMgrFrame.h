#pragma once

#include "Frame/CBaseFrame.h"

class QListWidget;
class QPushButton;

namespace Wallux
{

// The screen management page: the wall backgrounds (screens) with their operations.
class CScreenMgrFrame : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CScreenMgrFrame(QWidget* pParent = nullptr);
    ~CScreenMgrFrame() override;

    int GetPageType() override { return 17; }
    // Applies the screen management right the host set.
    void UpdateRight() override;

private:
    void FillList();
    void OnSelectionChanged();

    QListWidget* m_pScreenList = nullptr;
    QPushButton* m_pAddBtn = nullptr;
    QPushButton* m_pModifyBtn = nullptr;
    QPushButton* m_pRemoveBtn = nullptr;
    QPushButton* m_pConfigBtn = nullptr;
};

} // namespace Wallux
