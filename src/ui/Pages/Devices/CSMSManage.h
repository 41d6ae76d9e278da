#pragma once

#include "Frame/CBaseFrame.h"

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

class QSortFilterProxyModel;
class SMSModel;

namespace Ui
{
class CSMSManageClass;
}

// The stream-media server page: the shared server list, searchable by nick name and sortable, with the
// buttons that add, modify, remove and configure servers for an operator who may manage them.
class CSMSManage : public CBaseFrame
{
    Q_OBJECT

public:
    // The most servers the page adds.
    static constexpr int MaxServers = 16;

    explicit CSMSManage(QWidget* pParent = nullptr);
    ~CSMSManage() override;

    int GetPageType() override;
    void UpdateRight() override;

    QSortFilterProxyModel* ProxyModel() const { return m_pProxyModel; }

signals:
    // A server's configuration was accepted: pages showing a camera's server read it again.
    void ConfigFinished();

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchDev(const QString& strText);
    void OnSortTable(int iColumn);

private:
    std::unique_ptr<Ui::CSMSManageClass> m_pUi;
    SMSModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxyModel = nullptr;
};
