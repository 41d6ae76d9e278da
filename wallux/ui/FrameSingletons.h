#pragma once

#include "Public/CSingleton.h"

namespace Wallux
{

// The library's managers as the page's operations reach them.
template <typename T> T& Get()
{
    return *Vexmira::CSingleton<T>::GetInstance();
}

} // namespace Wallux
