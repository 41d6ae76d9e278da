#pragma once

namespace Wallux
{

// The library's language index (0-11) as the language module chose it; the device records that carry a
// video standard take their default from it.
int ClientLanguageProperty();
void SetClientLanguageProperty(int iIndex);

} // namespace Wallux
