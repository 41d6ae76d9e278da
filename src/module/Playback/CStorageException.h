#pragma once

#include <exception>

namespace Vexmira
{

// A stream file could not be written; the clip and download writers catch it.
class CStorageException : public std::exception
{
public:
    const char* what() const noexcept override;
};

} // namespace Vexmira
