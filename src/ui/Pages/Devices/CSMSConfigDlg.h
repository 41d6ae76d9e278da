#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBaseDialog.h"

#include <QMap>

#include <memory>

namespace Ui
{
class SMSConfigUi;
}

namespace Vexmira
{
class CSMS;
} // namespace Vexmira

class GroupComboModel;

// One stream-media server's ports, set on the server itself, and which cameras of a group take their
// live video through it, kept in the cameras' own records. The ticks of the group shown are stored
// before the ports are checked; switching the group drops unsaved ticks.
class CSMSConfigDlg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr uint16_t PrivatePort = 11119;

    explicit CSMSConfigDlg(const Vexmira::CHandle<Vexmira::CSMS>& hSMS, QWidget* pParent = nullptr);
    ~CSMSConfigDlg() override;

public slots:
    void accept() override;
    void GroupComboSelected(int iIndex);

private:
    // Ticked rows set their entry; a cleared row clears only an entry that was set.
    void CollectTicks();
    bool HasChanges();
    static uint16_t FieldPort(const QString& strText);

    int m_iGroupIndex = -1;
    std::unique_ptr<Ui::SMSConfigUi> m_pUi;
    Vexmira::CHandle<Vexmira::CSMS> m_hSMS;
    GroupComboModel* m_pGroups = nullptr;
    QMap<int, bool> m_mapChannels;
};
