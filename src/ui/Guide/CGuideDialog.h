#pragma once

#include "Public/CBaseDialog.h"

#include <memory>

class CDeviceManage;
class CImportGroupWidget;
class CImportStream;

namespace Ui
{
class CGuideDialogClass;
}

// The first-use wizard: welcome, add devices, add groups, import cameras into groups, done. Its pages
// embed the working widgets themselves, so what is done here is done in the system. Next is enabled
// only once the step's work is there.
class CGuideDialog : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CGuideDialog(QWidget* pParent = nullptr);
    ~CGuideDialog() override;

    int CurrentPage() const;
    // The working widgets of steps 1 to 3.
    CDeviceManage* DeviceFrame() const;
    CImportGroupWidget* GroupWidget() const;
    CImportStream* ImportFrame() const;

public slots:
    void OnNextGuide();
    void OnPreGuide();
    void OnUpdateSate();

private:
    void BuildHeader(int iStep);
    void SetPage(int iPage);

    std::unique_ptr<Ui::CGuideDialogClass> m_pUi;
};
