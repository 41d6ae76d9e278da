/*
 * Deletes one screen server row by its key, with SQLite failures rethrown as CError by
 * RunTableWork.
 */
#include "CScreenServerDataProcess.h"

#include "WalluxDatabase.h"

#include "DataProcess/CSQLite3Database.h"

namespace Wallux
{

void CScreenServerDataProcess::Delete(int lsh)
{
    RunTableWork(
        [lsh] { GetResourceSysDatabase()->Exec("DELETE FROM TInfo_ScreenServer WHERE (LSH = ?);", {lsh}); });
}

} // namespace Wallux
