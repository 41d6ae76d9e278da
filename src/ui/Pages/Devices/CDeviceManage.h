#pragma once

#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

class QSortFilterProxyModel;

namespace Ui
{
class CDeviceManageClass;
}

namespace Vexmira
{
class CGroup;
} // namespace Vexmira

// The device management page: the shared device list, searchable by name and sortable, with the
// buttons that add, modify, remove and configure devices, as far as the operator's rights allow.
class CDeviceManage : public CBaseFrame
{
    Q_OBJECT

public:
    // The most devices the client registers.
    static constexpr int MaxDevices = static_cast<int>(Vexmira::CDeviceMgr::MAX_DEVICES);

    explicit CDeviceManage(QWidget* pParent = nullptr);
    ~CDeviceManage() override;

    int GetPageType() override;
    void UpdateRight() override;
    void OnUserChanged();

    // The form, for the shell and for tests.
    Ui::CDeviceManageClass* Form() const { return m_pUi.get(); }
    QSortFilterProxyModel* ProxyModel() const { return m_pProxyModel; }

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnShowPEXD();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchDev(const QString& strText);
    void OnSortTable(int iColumn);

private:
    void InitControls();
    void AddDevice(const QString& strAddress, const QString& strPort);
    void ImportCameras(int iDeviceLSH);
    Vexmira::CHandle<Vexmira::CGroup> CreateImportGroup(const QString& strName);

    std::unique_ptr<Ui::CDeviceManageClass> m_pUi;
    QSortFilterProxyModel* m_pProxyModel = nullptr;
};
