#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>
#include <memory>

class QLineEdit;

namespace Ui
{
class CIPC_PawwsordClass;
}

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

    QLineEdit* OldEdit() const;
    QLineEdit* NewEdit() const;
    QLineEdit* VerifyEdit() const;

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Ui::CIPC_PawwsordClass> m_pUi;
    Password m_aCurrent{};
    Password m_aNew{};
};
