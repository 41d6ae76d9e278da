#pragma once
// The notice service as the application makes it, and the event list it writes to: what the operator
// was told during a test.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CEventModel.h"
#include "Public/CInformationDlg.h"

#include <QCoreApplication>
#include <QStringList>

class CNoticeWatch
{
public:
    CNoticeWatch()
    {
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        SetEventListReceiver(&m_model);
        CInformationDlg::HideInformation();
    }
    ~CNoticeWatch()
    {
        QCoreApplication::sendPostedEvents(&m_model);
        SetEventListReceiver(nullptr);
        CInformationDlg::HideInformation();
    }
    CNoticeWatch(const CNoticeWatch&) = delete;
    CNoticeWatch& operator=(const CNoticeWatch&) = delete;

    // Event-list rows, newest first.
    QStringList Rows()
    {
        QCoreApplication::sendPostedEvents(&m_model);
        QStringList rows;
        for (int i = 0; i < m_model.rowCount(); ++i)
            rows << m_model.index(i, 1).data().toString();
        return rows;
    }
    // The information pop-up's text while it is shown; empty otherwise.
    static QString Shown()
    {
        QCoreApplication::processEvents();
        const CInformationDlg* pDlg = CInformationDlg::Current();
        return pDlg != nullptr && pDlg->isVisible() ? pDlg->ShownText() : QString();
    }
    void Clear()
    {
        QCoreApplication::sendPostedEvents(&m_model);
        m_model.removeRows(0, m_model.rowCount());
        CInformationDlg::HideInformation();
    }

private:
    CEventModel m_model;
};
