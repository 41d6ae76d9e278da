#pragma once

namespace Vexmira
{

class CError;

// A handler of errors reported to the error-handling centre.
class CErrorImpl
{
public:
    // True when the handler dealt with the error.
    virtual bool Handle(CError& error) = 0;

protected:
    // Handlers are never deleted through this interface.
    virtual ~CErrorImpl() = default;
};

} // namespace Vexmira
