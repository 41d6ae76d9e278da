#pragma once

#include "Frame/CBaseFrame.h"

#include <functional>
#include <memory>

namespace Ui
{
class m_pDeviceManageDlg;
}
class QItemSelection;
class QModelIndex;
class QSortFilterProxyModel;

namespace Wallux
{

class DecodeDevModel;

// The decoder management page: the library's decoders (the shared decoder list) with add by hand or
// from the LAN, modify, delete and remote configuration. The decoder-management right and the decoder
// limit are the decoder manager's to enforce; the page follows them.
class CDeviceManageDlg : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CDeviceManageDlg(QWidget* pParent = nullptr);
    ~CDeviceManageDlg() override;

    int GetPageType() override { return 13; }
    // Applies the decoder management right the host set.
    void UpdateRight() override;
    void SetDecoderManageRight(bool bRight);
    void SetSupportScreenCtrl(bool bSupport);

    // The remote configuration dialog lives in a part of the library built on this page's: the library
    // hands its runner in (login id, parent; true when the dialog closed accepted). None: not offered.
    static void SetConfigRunner(std::function<bool(int, QWidget*)> fnRunner);

    QSortFilterProxyModel* GetProxy() const { return m_pProxy; }
    DecodeDevModel* GetSourceModel() const { return m_pSource; }

public slots:
    void OnAddDeviceClicked();
    void OnShowPEXD();
    void OnModifyDeviceClicked();
    void OnDoubleClicked(const QModelIndex& index);
    void OnRemoveDeviceClicked();
    void OnConfigDeviceClicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnSearchDev(const QString& strFilter);
    void OnSortTable(int iColumn);

private:
    void Init();
    void ApplySelectionRule();
    void SetCurrentRow(int iRow);
    bool IsFull();

    std::unique_ptr<Ui::m_pDeviceManageDlg> m_pUi;
    DecodeDevModel* m_pSource = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
};

} // namespace Wallux
