#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <cstdint>
#include <memory>

namespace Ui
{
class HDDGroupAttribute;
}

// Which channels record to which HDD group: the numbered groups in a list, all channels (analog, then
// the IP channels in use) as a check list of the chosen group. Over a copy of the 1224-byte group
// record; the caller sets the public fields, calls ShowHDDGroupInfo and takes the copy back on OK.
class CHDDGroupAttribute : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CHDDGroupAttribute(QWidget* pParent = nullptr);
    ~CHDDGroupAttribute() override;

    QDR_HDGROUP_CFG m_struHDGroupCfg{};
    uint8_t m_byAnalogChanNum = 0;
    const uint8_t* m_pIPParaCfg = nullptr; // the IP-channel block, or null: no IP channels
    int m_iCurGroupIndex = -1;

    Ui::HDDGroupAttribute& Form() const { return *m_pUi; }

public slots:
    void ShowHDDGroupInfo();
    void SaveHDDGroupInfo();
    void GetGroupNO(int iItem);
    void ShowRelatedChannelInfo();

private:
    void StoreCheckList();
    uint8_t* Flags(int iGroup);

    std::unique_ptr<Ui::HDDGroupAttribute> m_pUi;
};
