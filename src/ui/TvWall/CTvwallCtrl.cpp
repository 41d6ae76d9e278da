/*
 * Keeps a mutex-guarded copy of the decoder list, handed out by value.
 */
#include "CTvwallCtrl.h"

#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "Public/CSingleton.h"

CTvwallCtrl::CTvwallCtrl()
{
    Reload();
}

void CTvwallCtrl::Reload()
{
    std::vector<Vexmira::CHandle<Vexmira::CDecoder>> vecDecoders;
    Vexmira::CSingleton<Vexmira::CDecoderMgr>::GetInstance()->GetAllDecoders(vecDecoders);
    // Locked only for the swap, after the manager has answered; the old handles are released once
    // the lock is gone.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_vecDecoders.swap(vecDecoders);
}

void CTvwallCtrl::GetAllDecoders(std::vector<Vexmira::CHandle<Vexmira::CDecoder>>& vecDecoders) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    vecDecoders = m_vecDecoders;
}
