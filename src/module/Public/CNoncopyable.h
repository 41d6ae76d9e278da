/*
 * Deletes both copy operations for derived classes; the protected destructor prevents deletion
 * through this base.
 */
#pragma once

namespace Vexmira
{

class CNoncopyable
{
protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;

public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;
};

} // namespace Vexmira
