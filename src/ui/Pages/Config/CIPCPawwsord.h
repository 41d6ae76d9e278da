#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QLineEdit;

// The password of one IP camera. The caller hands the camera's name and its stored password bytes,
// which never reach a widget: the typed old password is compared with them in constant time. On
// Accepted NewPassword() holds the new one, zero-padded. Both copies are wiped when the dialog goes.
class CIPCPawwsord : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t WIDTH = 16;
    using Password = std::array<uint8_t, WIDTH>;

    explicit CIPCPawwsord(QWidget* pParent = nullptr);
    ~CIPCPawwsord() override;

    void ShowSettings(const QString& strCamera, const uint8_t* pCurrent);
    const Password& NewPassword() const { return m_aNew; }

    QLineEdit* OldEdit() const { return m_pOld; }
    QLineEdit* NewEdit() const { return m_pNew; }
    QLineEdit* VerifyEdit() const { return m_pVerify; }

public slots:
    void SlotSettings();

private:
    QLineEdit* m_pCamera = nullptr;
    QLineEdit* m_pOld = nullptr;
    QLineEdit* m_pNew = nullptr;
    QLineEdit* m_pVerify = nullptr;
    Password m_aCurrent{};
    Password m_aNew{};
};
