#pragma once

#include "BusinessRelated/CCameraImport.h"
#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/UserMgr/RightKind.h"

#include <QModelIndex>

#include <memory>
#include <vector>

namespace Ui
{
class CImportStreamClass;
}

namespace Vexmira
{
class CChannel;
class CDevice;
class CGroup;
} // namespace Vexmira

class CImportComboBoxModel;
class CImportGroupWidget;

// The camera import page: devices with their channels on the left, the camera groups on the right;
// picked channels, whole devices or every device become cameras of the chosen group. The first-use
// guide embeds a second page; both show the shared models.
class CImportStream : public CBaseFrame
{
    Q_OBJECT

public:
    using ChannelList = std::vector<Vexmira::CHandle<Vexmira::CChannel>>;

    explicit CImportStream(QWidget* pParent = nullptr);
    ~CImportStream() override;

    int GetPageType() override;
    // The logged-in user changed: the import, device and group buttons follow the rights.
    void UpdateRight() override;
    void OnAppClose() override;

    CImportGroupWidget* GroupWidget() const;
    CImportComboBoxModel* DeviceComboModel() const { return m_pComboModel.get(); }

    // Import Select with the group editor's current and selected rows and the picked channels: after the
    // chosen camera, or appended to the chosen group.
    void ImportChannels(const QModelIndex& current, const QModelIndexList& lstSelected,
                        const ChannelList& vecChannels);
    // Import All into the chosen group: the device of the device combo, or every device for "All".
    void ImportAll(const QModelIndex& current, const QModelIndexList& lstSelected);

signals:
    void SignalImportOneSucceed();

public slots:
    void OnAddDeviceBtnClicked();
    void comboxChangeDev(int iIndex);
    void OnImportSelectBtnClicked();
    void OnImportAllBtnClicked();
    void OnDeviceTreeModify(uint uDeviceLSH);
    void OnDeviceTreeRemove(uint uDeviceLSH);
    void OnDeviceTreeFresh(uint uDeviceLSH);
    void OnDeviceTreeImportToGroup(uint uDeviceLSH);
    void OnDeviceTreeRemoteConfig(uint uDeviceLSH);
    void OnExpandAll();
    void OnFoldAll();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    using DeviceHandle = Vexmira::CHandle<Vexmira::CDevice>;
    using GroupHandle = Vexmira::CHandle<Vexmira::CGroup>;

    // Where an import goes: the group, its row, and for Import Select the camera row to follow (-1:
    // append).
    struct Target
    {
        GroupHandle hGroup;
        QModelIndex groupIndex;
        int iAfterPosition = -1;
    };

    // The target of the editor's rows; false, with a notice where the operator must choose again.
    bool ChooseTarget(const QModelIndex& current, const QModelIndexList& lstSelected, bool bAfterCamera,
                      Target& target);
    void ImportDeviceToGroup(const DeviceHandle& hDevice);
    // The family's devices are logged in first (off this thread, behind the wait dialog); false when that
    // failed or was cancelled.
    bool EnsureLogin(const DeviceHandle& hDevice, const QString& strFailure);
    // The cycling question; false when the operator cancelled.
    bool ConfirmCycling(const GroupHandle& hGroup, const QString& strText);
    // False, with the refusal at the lower right, without the right.
    bool CheckRight(Vexmira::RightKind iRight, int iTarget, const QString& strRefusal);
    static DeviceHandle DeviceByKey(uint uDeviceLSH);

    std::unique_ptr<Ui::CImportStreamClass> m_pUi;
    std::unique_ptr<CImportComboBoxModel> m_pComboModel;
    // The failed-channel list and the already-present count of the last import.
    CCameraImport m_import;
};
