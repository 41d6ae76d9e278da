#include "UiMetaTypes.h"

#include "CFancyLineEdit.h"
#include "CUserDataInterface.h"
#include "ProgressInfo.h"

#include <QMetaType>

void RegisterUiMetaTypes()
{
    qRegisterMetaType<QList<CUserDataInterface>>("QList<CUserDataInterface>");
    qRegisterMetaType<CFancyLineEdit::Side>("CFancyLineEdit::Side");
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
}
