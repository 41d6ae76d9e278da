#pragma once

#include "InfoMgr/CHandle.h"

#include <QFrame>
#include <QString>

#include <cstdint>
#include <memory>

class QFormLayout;
class QLabel;
struct CDevinfoShowing;

namespace Vexmira
{
class CDevice;
} // namespace Vexmira

// A device's disk totals and, on bonding-family devices, the live send and receive rates of its
// network cards. The device reads run on a worker and fill the lines when they return; the flow
// reports arrive as events.
class CDevinfoMoreWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CDevinfoMoreWidget(QWidget* pParent);
    ~CDevinfoMoreWidget() override;

    // False when the device cannot be reached at all (no device, gone, or not logged in).
    bool ShowDeviceInfo(Vexmira::CHandle<Vexmira::CDevice> hDevice);
    void StopFlowTest();

    // The four lines top to bottom, for the tests and the gallery.
    QLabel* Line(int iIndex) const;
    // Whether the reads or the flow-test starts of the last showing are still out.
    bool IsReading() const;
    // Waits for the device reads still running, also those of ended showings (shut-down and tests).
    static void WaitForReads();

protected:
    void customEvent(QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    struct DeviceReads;

    void CreateUi();
    void ApplyReads(const std::shared_ptr<CDevinfoShowing>& pShowing, const DeviceReads& reads);
    static void ReadDevice(std::shared_ptr<CDevinfoShowing> pShowing, int32_t iUserID, bool bBondingType);

    QFormLayout* m_pLayout = nullptr;
    QLabel* m_pLines[4] = {};
    QString m_strMainTitle;
    QString m_strSecondTitle;
    // The showing whose reads and flow tests are the popup's; null when none runs.
    std::shared_ptr<CDevinfoShowing> m_pShowing;
    bool m_bReading = false;
};
