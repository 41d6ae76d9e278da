#pragma once

#include "Public/CBaseDialog.h"

#include <tessvia/Tessvia.h>

#include <memory>

namespace Ui
{
class CSmartDevCfg;
}

namespace Vexmira
{
class CDevice;
}

// The smart-analysis settings of one camera channel: the analysis library draws its own panel into
// the dialog's window and talks to the camera itself with the account it is given. The library is
// released once on every way the dialog ends, and after a failed start.
class CSmartDevCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int INFO_WIDTH = 850;
    static constexpr int INFO_HEIGHT = 690;

    explicit CSmartDevCfg(QWidget* pParent);
    ~CSmartDevCfg() override;

    // The channel record from the device's kept account: address, port, user and password cut at
    // their field widths. The caller wipes the record's password once it is handed on.
    static void FillChannelRecord(const Vexmira::CDevice& device, int iChannelNo, TESSVIA_CHANNEL& record);

    void SetChannelInfo(const TESSVIA_CHANNEL& record);
    // Puts the library's panel into the window and gives it the channel: false, with the library
    // released again, when any step fails. The device is first asked to take the account's login behind
    // the wait dialog: a refusal fails before the library starts, and a Cancel there is no failure (true,
    // and exec() then opens nothing). The dialog's copy of the password is wiped either way.
    bool InitLibrary();
    int exec() override;

    // The window the library draws into.
    QWidget* InfoWidget() const;

public slots:
    void done(int iResult) override;

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void ReleaseLibrary();

    std::unique_ptr<Ui::CSmartDevCfg> m_pUi;
    TESSVIA_CHANNEL m_record{};
    uint32_t m_uWindowToken = 0;
    bool m_bLibraryOpen = false;
    bool m_bStartCancelled = false;
};
