#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBaseDialog.h"

#include <QModelIndexList>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class CVideoSurface;
class QAbstractItemModel;
class QLabel;
class QPushButton;

namespace Ui
{
class CAlarmPreviewClass;
}

namespace Vexmira
{
class CPreviewStream;
class CStream;
} // namespace Vexmira

// Shows the live video of the camera that raised an alarm of the alarm table, with the alarm's source
// and type, and steps to the next older or newer alarm that has a camera. A child of the alarm panel,
// at most one at a time; deletes itself when closed.
//
// It reads column 5 of the table: the button mark (an alarm-start row with a channel), the alarm
// number, the channel key and the two texts. New rows of the table only refresh the buttons; the
// camera changes when the operator steps or the panel re-targets the window.
class CAlarmPreviewWnd : public CBaseDialog
{
    Q_OBJECT

public:
    // Column of the alarm table whose cells carry what the window reads.
    static constexpr int PreviewColumn = 5;
    // A camera that failed to start is tried again no sooner than this.
    static constexpr qint64 RetryIntervalMs = 5000;
    // Past either end of the walk: matches no alarm.
    static constexpr uint32_t NoAlarm = 0xFFFFFFFFu;

    // Starts the live view of the alarm's camera at once; the caller shows the window.
    CAlarmPreviewWnd(uint32_t uiAlarm, QAbstractItemModel* pModel, QWidget* pParent);
    ~CAlarmPreviewWnd() override;

    // The open window among the panel's children, else null.
    static CAlarmPreviewWnd* Find(const QWidget* pPanel);
    // Shows the alarm in the panel's window. An open window is re-targeted when bRetarget (a click on
    // a row) and left alone otherwise (automatic preview); without one a window is made. Returns the
    // window shown.
    static CAlarmPreviewWnd* ShowAlarm(QWidget* pPanel, QAbstractItemModel* pModel, uint32_t uiAlarm,
                                       bool bRetarget);
    // The column-5 cells of the rows that can be previewed, oldest alarm first.
    static QModelIndexList PreviewAlarms(const QAbstractItemModel* pModel);

    void SetAlarm(uint32_t uiAlarm);
    uint32_t CurrentAlarm() const { return m_uiCurrent; }
    // The camera bound to the live view; empty before one was found.
    Vexmira::CHandle<Vexmira::CStream> BoundStream() const;
    bool IsPreviewing() const;
    CVideoSurface* Surface() const;
    QPushButton* PreviousButton() const;
    QPushButton* NextButton() const;
    QPushButton* ExitButton() const;
    QLabel* AddressLabel() const;
    QLabel* TypeLabel() const;

    // Milliseconds of a monotonic clock, for the retry interval of every window (tests); null restores
    // the steady clock.
    using Clock = std::function<qint64()>;
    static void SetClock(Clock clock);

public slots:
    void OnUpdateState();
    void OnPreBtnClicked();
    void OnNextBtnClicked();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    // Shows the current alarm: its texts and the first camera, in group order, on its channel.
    void ShowCurrentAlarm(const QModelIndexList& alarms);
    void PreviewStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    void StartBound();
    // -1 to the next older alarm with a camera, 1 to the next newer one.
    void Step(int iDirection);
    void SetAlarmText(const QString& strAddress, const QString& strType);
    static qint64 Now();

    std::unique_ptr<Ui::CAlarmPreviewClass> m_pUi;
    QPointer<QAbstractItemModel> m_pModel;
    std::unique_ptr<Vexmira::CPreviewStream> m_pPreview;
    uint32_t m_uiCurrent = 0;
    // The alarm whose camera was looked up last; another current alarm is looked up again.
    uint32_t m_uiShown = 0;
    // When the bound camera was last started and whether the operator may see it at all.
    qint64 m_i64LastStartMs = 0;
    bool m_bRefused = false;
};
