#pragma once

#include "Public/CBaseDialog.h"

#include <QString>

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
    static constexpr size_t NAME_BYTES = 32;
    static constexpr size_t ADDRESS_BYTES = 48;
    static constexpr size_t ENTRY_BYTES = NAME_BYTES + ADDRESS_BYTES;

    explicit CEmailUserSettings(QWidget* pParent = nullptr);
    ~CEmailUserSettings() override;

    void ShowSettings();

    static bool IsValidEmailAddress(const QString& strAddress);
    static bool IsValidEmailChar(bool bLocalPart, QChar ch);

    std::array<uint8_t, ENTRY_BYTES> m_struUser{}; // tagEmailUser: name, then address

    QLabel* m_pLabelUserName = nullptr;
    QLineEdit* m_plineEdit_UserName = nullptr;
    QLineEdit* m_plineEdit_Address = nullptr;

public slots:
    void SlotSettings();
};
