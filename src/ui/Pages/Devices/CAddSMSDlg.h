#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBaseDialog.h"

#include <memory>

namespace Ui
{
class AddSMSDlgUi;
}

namespace Vexmira
{
class CSMS;
} // namespace Vexmira

// Enters a stream-media server, or changes one given: nick name, IPv4 address and RTSP port. A change
// stores all three together or nothing.
class CAddSMSDlg : public CBaseDialog
{
    Q_OBJECT

public:
    // An empty handle adds; a server's handle modifies that server.
    explicit CAddSMSDlg(const Vexmira::CHandle<Vexmira::CSMS>& hSMS, QWidget* pParent = nullptr);
    ~CAddSMSDlg() override;

public slots:
    void OnAddSMS();
    void OnModifySMS();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    struct Fields
    {
        QString strName;
        QString strAddress;
        uint16_t wPort = 0;
    };
    void ReadFields(Fields& fields) const;
    void Refuse(QWidget* pField, const QString& strText);

    std::unique_ptr<Ui::AddSMSDlgUi> m_pUi;
    Vexmira::CHandle<Vexmira::CSMS> m_hSMS;
};
