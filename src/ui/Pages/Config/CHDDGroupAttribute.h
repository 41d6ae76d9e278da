#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;

// Which channels record to each disk group, over a copy of the disk-group table. The caller sets the
// public fields, calls ShowHDDGroupInfo and runs it; after acceptance the copy holds the edited groups.
class CHDDGroupAttribute : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t TABLE_BYTES = 1224;

    explicit CHDDGroupAttribute(QWidget* pParent = nullptr);

    void ShowHDDGroupInfo();

    int m_iAnalogChannels = 0;
    std::array<uint8_t, TABLE_BYTES> m_aGroupCfg{};
    const uint8_t* m_pIPParaCfg = nullptr; // the IP-channel block, or null

    QComboBox* GroupBox() const { return m_pGroup; }
    const std::vector<QCheckBox*>& ChannelBoxes() const { return m_vecChannels; }

private slots:
    void OnGroupChanged(int iIndex);
    void OnAccepted();

private:
    void TakeGroup();

    QComboBox* m_pGroup = nullptr;
    QWidget* m_pChannelArea = nullptr;
    std::vector<QCheckBox*> m_vecChannels; // each holds its place in the group's channel bytes
    int m_iShownSlot = -1;
};
