/*
 * Drives the decoder configuration dialog without an operator and saves a picture of each page and
 * sub-dialog asked for. Every shot goes through one runner: it installs a watcher, opens the
 * dialog, and lets a queued zero timer do the steps from inside the dialog's own event loop, after
 * which the dialog is accepted. Sub-dialogs are handled the same way one level deeper, with a
 * timer queued before the button is clicked. The decoders have to be added to the world first,
 * because the dialog is opened through the user ID of a registered decoder. Results are failure
 * counts that add up, so 0 means that all was saved.
 */
#include "DecoderConfigShots.h"

#include "WallShotsWorld.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/DecoderConfig/CDecoderConfig.h"
#include "ui/DecoderConfig/ui_DecodeWndConfig.h"

#include "Pages/Config/Services/CDDNSSettings.h"
#include "Public/CComboBox.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace Wallux;

namespace
{

// Opens the dialog on the decoder as the management page does and runs the steps on it, which give their
// failures; the dialog closes after them.
int RunOnDialog(int iDecoderLsh, const std::function<int(CDecoderConfig&)>& fnSteps)
{
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh);
    // The pin is held until the function returns, so the decoder stays available while its dialog
    // runs. A decoder that cannot be pinned counts as one failure.
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return 1;
    int iFailures = 0;
    // The watcher must be in place before RunDecoderConfig, which does not return until the dialog
    // closes; it is the way to reach the dialog while it is open.
    SetDecoderConfigWatcher(
        [&](CDecoderConfig* pDialog)
        {
            // A zero timer fires once the event loop runs again, so the steps start when the
            // dialog is up and not in the middle of its opening. The pointer is captured by copy
            // because the watcher's parameter is gone by then; the rest are locals that outlive
            // the dialog.
            QTimer::singleShot(0, pDialog,
                               [&, pDialog]
                               {
                                   iFailures += fnSteps(*pDialog);
                                   // Ends the dialog's loop, which lets RunDecoderConfig return.
                                   pDialog->accept();
                               });
        });
    QWidget owner;
    owner.show();
    if (!RunDecoderConfig(pDecoder->GetUserID(), &owner))
    {
        std::fprintf(stderr, "vx_wall_shots: the decoder configuration did not open\n");
        ++iFailures;
    }
    // The watcher refers to locals of this call, so it is removed before they go out of scope; a
    // later dialog would otherwise use dead references.
    SetDecoderConfigWatcher({});
    return iFailures;
}

// Photographs the given pages of the decoder's dialog.
int ShootPages(int iDecoderLsh, const QStringList& lstPages, const QString& strPrefix, const QString& strOut)
{
    return RunOnDialog(iDecoderLsh,
                       [&](CDecoderConfig& dialog)
                       {
                           int iFailures = 0;
                           // The position in the list is also the row to select, so the names must
                           // follow the order of the dialog's rows from row 0. A list of just
                           // "status" shoots row 0 and stops.
                           for (int iRow = 0; iRow < lstPages.size(); ++iRow)
                           {
                               dialog.Form()->m_pListWidget->setCurrentRow(iRow);
                               // Handles the events the page change left pending, so that the grab
                               // shows the new page.
                               QApplication::processEvents();
                               iFailures += !SaveWallShot(dialog.grab(), strOut, strPrefix + lstPages[iRow]);
                           }
                           return iFailures;
                       });
}

// Opens the sub-dialog behind the button, photographs it and closes it unchanged.
int ShootSub(QAbstractButton* pButton, const QString& strOut, const QString& strName)
{
    // Starts as a failure and is cleared only by a saved picture.
    int iFailures = 1;
    // Queued before the click, since click() does not return while the sub-dialog runs its modal
    // loop; the timer fires inside that loop.
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* pSub = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                           // The configuration dialog is modal as well. If it is still the active
                           // one, no sub-dialog is up and the failure stands.
                           if (pSub == nullptr || qobject_cast<CDecoderConfig*>(pSub) != nullptr)
                               return;
                           // The DDNS form is shown on, its account fields in use.
                           if (auto* pDdns = qobject_cast<CDDNSSettings*>(pSub))
                           {
                               pDdns->m_pcheckBox_EnableDDNS->setChecked(true);
                               pDdns->m_pcomboBox_Protocol->setCurrentIndex(1);
                           }
                           QApplication::processEvents();
                           iFailures = SaveWallShot(pSub->grab(), strOut, strName) ? 0 : 1;
                           // Closes the sub-dialog without accepting it, so click() below can
                           // return and the next button can be tried.
                           pSub->reject();
                       });
    pButton->click();
    if (iFailures != 0)
        std::fprintf(stderr, "vx_wall_shots: %s did not open\n", qPrintable(strName));
    return iFailures;
}

// The library's own DDNS, NTP, advanced network and remote user dialogs of the decoder.
int ShootSubDialogs(int iDecoderLsh, const QString& strOut)
{
    return RunOnDialog(iDecoderLsh,
                       [&](CDecoderConfig& dialog)
                       {
                           Ui_DecodeWndConfig& ui = *dialog.Form();
                           ui.m_pListWidget->setCurrentRow(CDecoderConfig::ROW_NETWORK);
                           QApplication::processEvents();
                           int iFailures = ShootSub(ui.pDDNSBtn, strOut, "deccfg-701-ddns");
                           iFailures += ShootSub(ui.pNTPBtn, strOut, "deccfg-701-ntp");
                           iFailures += ShootSub(ui.pAdvanceBtn, strOut, "deccfg-701-advanced");
                           // The first three buttons are pressed with the network row current; the
                           // add button needs the user row.
                           ui.m_pListWidget->setCurrentRow(CDecoderConfig::ROW_USER);
                           QApplication::processEvents();
                           iFailures += ShootSub(ui.m_pUserAddBtn, strOut, "deccfg-701-user-add");
                           return iFailures;
                       });
}

} // namespace

int ShootDecoderConfig(WallShotsWorld& world, const QString& strOut)
{
    // The right is granted before any dialog is opened.
    Vexmira::CSingleton<CWallRights>::GetInstance()->SetDecoderManageRight(true);
    int iWorld701 = -1;
    int iWorld201 = -1;
    const int iDecoder701 = world.AddDecoder("Hall decoder 701", "192.0.2.87", 0, &iWorld701, 701, 4);
    const int iDecoder201 = world.AddDecoder("Card server", "192.0.2.88", 0, &iWorld201, 201);
    // A negative number means that the decoder was not added. Nothing can be shot then, and the
    // whole run gives 1.
    if (iDecoder701 < 0 || iDecoder201 < 0)
    {
        std::fprintf(stderr, "vx_wall_shots: %s\n", world.Error().c_str());
        return 1;
    }
    // Eight names for rows 0 to 7. With the card server's one page and the four sub-dialogs, a
    // full run makes 13 shots.
    int iFailures = ShootPages(iDecoder701,
                               {"status", "general", "network", "alarm", "user", "exception", "log", "other"},
                               "deccfg-701-", strOut);
    iFailures += ShootPages(iDecoder201, {"status"}, "deccfg-201-", strOut);
    iFailures += ShootSubDialogs(iDecoder701, strOut);
    return iFailures;
}
