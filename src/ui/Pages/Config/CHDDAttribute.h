#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QLabel;

// The attribute and group of one disk: the disk number shown, a group of 1 to 16 and, in the disk-group
// storage mode only, the attribute. The caller sets the public fields, calls ShowHDDAttribute and runs
// it; after an accepted run the attribute and group hold the operator's choice.
class CHDDAttribute : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CHDDAttribute(QWidget* pParent = nullptr);

    void ShowHDDAttribute();

    int m_iDiskNumber = 0; // 0-based
    uint8_t m_byAttribute = 0;
    int m_iGroup = 1;
    int m_iStorageMode = 0; // the attribute is offered only in mode 0
    std::array<uint8_t, 1224> m_aGroupCfg{};

    QComboBox* GroupBox() const { return m_pGroup; }
    QComboBox* AttributeBox() const { return m_pAttribute; }

private slots:
    void OnAccepted();

private:
    QLineEdit* m_pDisk = nullptr;
    QComboBox* m_pGroup = nullptr;
    QLabel* m_pAttributeLabel = nullptr;
    QComboBox* m_pAttribute = nullptr;
};
