#include "CAlarmFactoryV30.h"

#include "CAlarmMgr.h"
#include "Public/CSingleton.h"

namespace Vexmira
{

int32_t CAlarmFactoryV30::StorageCallback(int32_t code, char* text, int32_t value, void* record)
{
    (void)text;
    (void)value;
    (void)record;
    if (code == 1)
        CSingleton<CAlarmMgr>::GetInstance()->NotifyCode(1);
    return 1;
}

} // namespace Vexmira
