/*
 * Runs decoder logins and login checks on a worker while a wait dialog titled with the device's
 * name is open. Both functions pass an empty optional on when the dialog gives no result, so a
 * caller can tell a cancelled wait from a refused login. The worker holds a handle or a shared
 * copy and not the caller's record, because it may go on after the call has returned.
 */
#include "DecoderLoginWait.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "module/DecoderMgr/CDecoderMgr.h"

#include <QString>

#include <cstring>
#include <memory>

namespace Wallux
{

WaitDialogOptions DecoderWaitOptions(const tagDecoderData& rec)
{
    // The device's name is data, not a text to translate.
    WaitDialogOptions options;
    options.strTitle = QString::fromUtf8(Vexmira::FixedText(rec.Name).c_str());
    options.bCancelAllowed = true;
    return options;
}

std::optional<bool> LoginBehindWaitDialog(QWidget* pParent, const CHandle<CDecoder>& hDecoder, bool bFresh)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return false;
    // Logged in already: nothing to wait for.
    if (!bFresh && pDecoder->IsLoggedIn())
        return true;
    return RunBehindWaitDialog(pParent, DecoderWaitOptions(pDecoder->CopyDecoderData()),
                               [hDecoder, bFresh]
                               {
                                   // Pinned again on the worker: after a cancelled wait the
                                   // decoder can be removed before this runs, and the login then
                                   // counts as failed.
                                   const auto pWorking = hDecoder.TryPin();
                                   if (!pWorking)
                                       return false;
                                   if (bFresh)
                                       pWorking->Logout();
                                   return pWorking->Login();
                               });
}

std::optional<tagLegalCheck> CheckLegalBehindWaitDialog(QWidget* pParent, tagDecoderData& rec)
{
    // The worker's copy holds the password: it is wiped wherever the copy ends, on Cancel too.
    auto pCopy = std::shared_ptr<tagDecoderData>(new tagDecoderData(rec),
                                                 [](tagDecoderData* p)
                                                 {
                                                     Vexmira::CSecretStore::Wipe(p->UserPwd);
                                                     delete p;
                                                 });
    // The copy travels with the verdict, so what the check wrote into it can still be read
    // afterwards.
    struct tagChecked
    {
        tagLegalCheck Check;
        std::shared_ptr<tagDecoderData> Rec;
    };
    std::optional<tagChecked> checked = RunBehindWaitDialog(
        pParent, DecoderWaitOptions(rec),
        [pCopy]
        {
            tagChecked out;
            out.Rec = pCopy;
            out.Check.Legal =
                Vexmira::CSingleton<CDecoderMgr>::GetInstance()->CheckDecoderLegal(*pCopy, out.Check.Error);
            return out;
        });
    if (!checked)
        return std::nullopt;
    // Only the serial number goes back; the other fields of the caller's record stay untouched.
    std::memcpy(rec.Identifier, checked->Rec->Identifier, sizeof(rec.Identifier));
    return checked->Check;
}

} // namespace Wallux
