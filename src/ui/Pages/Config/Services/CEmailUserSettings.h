#pragma once

#include "Public/CFieldBinding.h"

#include "Public/CBaseDialog.h"

#include <QString>

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

// One sender or receiver entry of the mail record: its address (the name travels through hidden). The
// opener copies the entry in, calls ShowSettings and runs the dialog; OK checks and writes the entry.
class CEmailUserSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t ENTRY_BYTES = sizeof(QDR_EMAIL_RECEIVER);

    explicit CEmailUserSettings(QWidget* pParent = nullptr);
    ~CEmailUserSettings() override;

    void ShowSettings();

    static bool IsValidEmailAddress(const QString& strAddress);
    static bool IsValidEmailChar(bool bLocalPart, QChar ch);

    std::array<uint8_t, ENTRY_BYTES> m_struUser{}; // a receiver: name, then address
    CRecordBinding m_fields;                       // the widgets over the record

    QLabel* m_pLabelUserName = nullptr;
    QLineEdit* m_plineEdit_UserName = nullptr;
    QLineEdit* m_plineEdit_Address = nullptr;

public slots:
    void SlotSettings();
};
