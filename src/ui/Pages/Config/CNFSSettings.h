#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;

// The device's network disks, over a copy of its record: 16 entries of an address, a port, a type and
// a directory. The caller takes the record back when the dialog is accepted.
class CNFSSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 5508;
    static constexpr int ENTRIES = 16;

    explicit CNFSSettings(QWidget* pParent = nullptr);

    // Shows the copy; bVersionFeature is the device's version-feature flag, kept for the record's use.
    void ShowSettings(bool bVersionFeature);

    std::array<uint8_t, RECORD_BYTES> m_aRecord{};
    bool m_bVersionFeature = false;

    QComboBox* DiskBox() const { return m_pDisk; }
    QComboBox* TypeBox() const { return m_pType; }
    QLineEdit* AddressEdit() const { return m_pAddress; }
    QLineEdit* DirectoryEdit() const { return m_pDirectory; }

private slots:
    void OnDiskChanged(int iIndex);
    void OnAccepted();

private:
    bool TakeEntry();
    void ShowEntry(int iEntry);

    QComboBox* m_pDisk = nullptr;
    QComboBox* m_pType = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pPort = nullptr;
    QLineEdit* m_pDirectory = nullptr;
    int m_iShownEntry = -1;
};
