#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/Quadrel.h>

#include <array>
#include <cstdint>
#include <memory>

class CComboBox;
class QLineEdit;

namespace Ui
{
class DlgNFSSettings;
}

// The device's net disks: eight rows of a server address, a path on the server and, where the device
// has IP SAN, the type. Over a copy of the record (entries 8 to 15 and the untouched bytes
// stay as the device sent them); the caller takes the copy back when the dialog is accepted.
class CNFSSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_NETDISK_CFG);
    static constexpr int ROWS = 8;

    explicit CNFSSettings(QWidget* pParent = nullptr);
    ~CNFSSettings() override;

    void ShowSettings(bool bSupportIPSAN);

    std::array<uint8_t, RECORD_BYTES> m_struNetDiskCfg{};

    Ui::DlgNFSSettings& Form() const { return *m_pUi; }
    QLineEdit* IPEdit(int iRow) const { return m_apIP[static_cast<size_t>(iRow)]; }
    QLineEdit* PathEdit(int iRow) const { return m_apPath[static_cast<size_t>(iRow)]; }
    CComboBox* TypeBox(int iRow) const { return m_apType[static_cast<size_t>(iRow)]; }

public slots:
    void SlotSettings();

private:
    void Refuse(QWidget* pField, const QString& strText);

    std::unique_ptr<Ui::DlgNFSSettings> m_pUi;
    bool m_bSupportIPSAN = false;
    std::array<QLineEdit*, ROWS> m_apIP{};
    std::array<QLineEdit*, ROWS> m_apPath{};
    std::array<CComboBox*, ROWS> m_apType{};
};
