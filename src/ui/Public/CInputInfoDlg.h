#pragma once

#include "CBaseDialog.h"

#include <memory>

class CValidateLineEdit;

namespace Ui
{
class CInputInfoClass;
}

// A one-line name entry. An empty name is refused with a balloon; a good one goes to the caller
// through ClickedOKSig, who checks it further and closes the dialog.
class CInputInfoDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CInputInfoDlg(QWidget* pParent = nullptr);
    ~CInputInfoDlg() override;

    virtual void SetText(const QString& strText);
    QString GetText() const;
    CValidateLineEdit* NameEdit() const;

signals:
    void ClickedOKSig(const QString& strName, const QPoint& ptGlobal);

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    std::unique_ptr<Ui::CInputInfoClass> m_pUi;
};
