#pragma once

#include "Frame/CBaseFrame.h"

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

class QSortFilterProxyModel;
class NVRModel;

namespace Ui
{
class CDeviceManageClass;
}

// The NVR management page: the shared NVR list, searchable by nick name and sortable, with the buttons
// that add, modify, remove and configure NVRs for an operator who may manage them.
class CNVRManage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CNVRManage(QWidget* pParent = nullptr);
    ~CNVRManage() override;

    int GetPageType() override;
    void UpdateRight() override;

    // The form, for the shell and for tests.
    Ui::CDeviceManageClass* Form() const { return m_pUi.get(); }
    QSortFilterProxyModel* ProxyModel() const { return m_pProxyModel; }

public slots:
    void OnAddBtn();
    void OnRemoveBtn();
    void OnModifyBtn();
    void OnConfigBtn();
    void OnShowPEXD();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchDev(const QString& strText);
    void OnSortTable(int iColumn);

private:
    // False, after the notice, when no NVR more may be added.
    bool RoomForOneMore();
    void SelectLastRow();

    std::unique_ptr<Ui::CDeviceManageClass> m_pUi;
    NVRModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxyModel = nullptr;
};
