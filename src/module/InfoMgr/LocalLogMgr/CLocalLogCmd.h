#pragma once

namespace Vexmira
{

// One queued write to the local log tables. A command owns a copy of what it writes; the local log
// manager executes it on its writer thread and then deletes it.
class CLocalLogCmd
{
public:
    virtual ~CLocalLogCmd();
    virtual void Execute() = 0;

protected:
    CLocalLogCmd() = default;
    CLocalLogCmd(const CLocalLogCmd&) = delete;
    CLocalLogCmd& operator=(const CLocalLogCmd&) = delete;
};

} // namespace Vexmira
