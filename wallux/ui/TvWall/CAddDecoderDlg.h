#pragma once

#include "Public/CBaseDialog.h"
#include "ui/WallTreeSupport.h"

#include <memory>

namespace Ui
{
class CAddDecoderDlg;
}
class QKeyEvent;
class QLineEdit;

namespace Wallux
{

// Registers a decoder (empty handle) or changes a registered one's connection settings. The stored
// password never reaches a field: modify leaves it empty ("unchanged") and keeps the stored one.
class CAddDecoderDlg : public CBaseDialog
{
    Q_OBJECT

public:
    CAddDecoderDlg(const HDecoder& hDecoder, QWidget* pParent);
    ~CAddDecoderDlg() override;

    void SetAddressAndPort(const QString& strAddress, const QString& strPort);
    // The decoder added or modified.
    HDecoder GetDecoder() const { return m_hDecoder; }
    // The field tip shown last, for tests and shots.
    QString LastTip() const { return m_strLastTip; }
    QLineEdit* Field(const char* pszName) const;

public slots:
    void DomainStateChanged(int iState);
    void OnAddDecoder();
    void OnModifyDecoder();
    void PexdSearch();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    struct Form;
    Form ReadForm() const;
    void Tip(QLineEdit* pField, const QString& strText, bool bFocus = true);
    bool IsTicked() const;
    bool MakeRecord(const Form& form, const std::string& strSerial, tagDecoderData& rec) const;
    bool PasswordChanged(const Form& form) const;
    void Announce(const HDecoder& hDecoder);

    std::unique_ptr<Ui::CAddDecoderDlg> m_pForm;
    HDecoder m_hDecoder;
    const bool m_bModify;
    tagDecoderData m_struStored;
    QString m_strLastTip;
};

} // namespace Wallux
