#pragma once

#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CBaseDialog.h"

#include <memory>

class CTableView;
class QStandardItemModel;
class QTabWidget;

// Arms and disarms, in one dialog, the alarm reception of encoding devices, NVRs and decoders: a tab
// each, one checkable row per resource with its state at opening beside it. OK applies every row whose
// box differs from that state; rows the user has no right to change stay as they are.
class CDeviceSetalarm : public CBaseDialog
{
    Q_OBJECT

public:
    // Where a row keeps its resource's key.
    static constexpr int RowKeyRole = Qt::UserRole + 111;
    static constexpr Vexmira::OperationLogCode DeviceArmedLog = Vexmira::OPLOG_DEVICE_ARMED;
    static constexpr Vexmira::OperationLogCode DeviceDisarmedLog = Vexmira::OPLOG_DEVICE_DISARMED;
    static constexpr Vexmira::OperationLogCode DecoderArmedLog = Vexmira::OPLOG_DECODER_ARMED;
    static constexpr Vexmira::OperationLogCode DecoderDisarmedLog = Vexmira::OPLOG_DECODER_DISARMED;

    explicit CDeviceSetalarm(QWidget* pParent = nullptr);
    ~CDeviceSetalarm() override;

    QTabWidget* Tabs() const { return m_pTabWidget; }
    CTableView* View(int iTab) const;
    QStandardItemModel* TabModel(int iTab) const;

public slots:
    void OnClickOk();

private:
    void BuildModels();
    void FillStates();
    void ApplyDevices();
    void ApplyNVRs();
    void ApplyDecoders();

    QTabWidget* m_pTabWidget;
    CTableView* m_apViews[3] = {};
    std::unique_ptr<QStandardItemModel> m_apModels[3];
    bool m_bHasDeviceList = false;
    bool m_bHasNVRList = false;
};
