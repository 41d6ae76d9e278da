#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/CSMS.h"

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <vector>

namespace Vexmira
{
class CObserverBridge;
}

// The stream-media servers in three columns (name, address, port), in the server manager's order.
// Role 33 of a row's first cell holds the server's key. The rows follow the manager: a server added
// there is appended, one deleted there leaves, and the other rows keep their places; a server whose
// name, address or port changed has its row rewritten, on the GUI thread.
class SMSModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int SMSKeyRole = 33;
    using SMSHandle = Vexmira::CHandle<Vexmira::CSMS>;

    explicit SMSModel(QObject* pParent = nullptr);
    ~SMSModel() override;

    // Empty for a row at or past the end, and for a negative one.
    SMSHandle GetSMSByRow(int iRow) const;
    int FindSMS(const SMSHandle& hSMS) const;
    // The row of a server just added; true when it is listed (the manager's news may have listed it).
    bool AddSMS(const SMSHandle& hSMS);
    // Rewrites the row of a changed server; false when it is not listed or gone.
    bool UpdateSMS(const SMSHandle& hSMS);
    // Deletes the row's server from the whole system; false out of range, and when the manager kept
    // it (no right): then nothing changes.
    bool DeleteSMS(int iRow);

private:
    // Brings the rows in line with the manager's list.
    void Sync();
    QList<QStandardItem*> MakeRow(const SMSHandle& hSMS) const;
    void Observe(const SMSHandle& hSMS);
    void OnSMSChanged(const SMSHandle& hSMS);

    std::vector<SMSHandle> m_vecSMS;
    std::map<SMSHandle, std::unique_ptr<Vexmira::CObserverBridge>> m_mapBridges;
    int m_iListener = -1;
};
