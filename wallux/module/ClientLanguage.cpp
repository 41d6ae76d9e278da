/*
 * Holds one process-wide language index, starting at 0, in an atomic that threads can share.
 */
#include "ClientLanguage.h"

#include <atomic>

namespace Wallux
{

namespace
{

std::atomic<int> s_iLanguage{0};

} // namespace

int ClientLanguageProperty()
{
    return s_iLanguage;
}

void SetClientLanguageProperty(int iIndex)
{
    s_iLanguage = iIndex;
}

} // namespace Wallux
