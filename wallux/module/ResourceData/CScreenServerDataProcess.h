#pragma once

namespace Wallux
{

// TInfo_ScreenServer of the resource database: the library only removes rows. A failure throws CError
// kind 3.
class CScreenServerDataProcess
{
public:
    static void Delete(int lsh);
};

} // namespace Wallux
