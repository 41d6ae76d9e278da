#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/Quadrel.h>

#include <memory>
#include <vector>

class GroupComboModel;

namespace Ui
{
class NVRChannel;
} // namespace Ui

// "Add Channels": the cameras of one group that the NVR does not record yet, to be taken into free IP
// channels of the NVR's IP-channel block. Works on its own copy of the block, which the opener takes
// back after OK; the copy holds the cameras' passwords and is wiped when the dialog goes.
class CNVRChannel : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CNVRChannel(QWidget* pParent = nullptr);
    ~CNVRChannel() override;

    // Fills the camera table for the group the combo shows; the opener calls it once before exec().
    void ShowGroupStreams();

    QDR_IPPARA_CFG m_struIPParaCfg{};
    int m_iUsedCount = 0;         // occupied stream-source entries, set by the opener
    std::vector<int> m_vecFilled; // the entries filled in this run, in order

    Ui::NVRChannel* Form() const { return m_pUi.get(); }

public slots:
    void GroupComboSelected(int iRow);
    void SlotSettings();
    void OnBtnSelectAllClick();

private:
    // Takes the camera of the group's child row into a free entry; false when it cannot be placed.
    bool TakeCamera(int iChildRow);

    std::unique_ptr<Ui::NVRChannel> m_pUi;
    GroupComboModel* m_pGroupModel = nullptr;
    int m_iGroupRow = -1;
};
