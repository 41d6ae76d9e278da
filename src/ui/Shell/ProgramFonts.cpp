/*
 * Hands fontconfig its file through the environment; the directory must end in a slash, since none
 * is added.
 */
#include "ProgramFonts.h"

#include <cstdlib>
#include <unistd.h>

bool UseProgramFonts(const std::string& strAppDir)
{
    const std::string strFile = strAppDir + "fonts.conf";
    if (strAppDir.empty() || ::access(strFile.c_str(), R_OK) != 0)
        return false;
    return ::setenv("FONTCONFIG_FILE", strFile.c_str(), 1) == 0;
}
