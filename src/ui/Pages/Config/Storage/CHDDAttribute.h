#pragma once

#include "Public/CBaseDialog.h"

#include <memory>

namespace Ui
{
class HDDAttribute;
}

// The array (group) number of one disk, 1 to 16, and, unless the device stores by quota, the disk's
// attribute. The caller sets the four values, calls ShowHDDAttribute and runs it; after an accepted run
// the attribute and the array number hold the operator's choice.
class CHDDAttribute : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CHDDAttribute(QWidget* pParent = nullptr);
    ~CHDDAttribute() override;

    int m_iDiskIndex = -1; // 0-based; below 0: no disk
    int m_iAttribute = 0;  // 0 Default, 1 Redundant, 2 Read-only
    int m_iArrayNo = 0;
    int m_iQuotaMode = 0; // non-zero: the attribute is not offered

    Ui::HDDAttribute& Form() const { return *m_pUi; }

public slots:
    void ShowHDDAttribute();
    void SaveHDDAttribute();

private:
    std::unique_ptr<Ui::HDDAttribute> m_pUi;
};
