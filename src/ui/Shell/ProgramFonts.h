#pragma once

#include <string>

// The font configuration beside the program ("fonts.conf": the system's, with faces for the interface
// fonts of the Thai and Korean languages) becomes fontconfig's before the first font is looked up. Without
// the file the system's configuration stays. Returns whether the program's file is used.
bool UseProgramFonts(const std::string& strAppDir);
