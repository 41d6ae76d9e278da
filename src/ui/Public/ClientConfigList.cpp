#include "ClientConfigList.h"

#include <QTextCodec>

#include <atomic>

namespace
{
std::atomic<QTextCodec*> s_pCodec{nullptr};
std::atomic<QTextCodec*> s_pLanguageCodec{nullptr};

QTextCodec* OrUtf8(QTextCodec* pCodec)
{
    return pCodec != nullptr ? pCodec : QTextCodec::codecForName("UTF-8");
}
} // namespace

QTextCodec* ClientConfigList::GetCodec()
{
    return OrUtf8(s_pCodec.load());
}

QTextCodec* ClientConfigList::GetLanguageCodec()
{
    return OrUtf8(s_pLanguageCodec.load());
}

void ClientConfigList::SetClientCodec(QTextCodec* pCodec)
{
    s_pCodec.store(pCodec);
}

void ClientConfigList::SetLanguageCodec(QTextCodec* pCodec)
{
    s_pLanguageCodec.store(pCodec);
}
