#pragma once

// Hand-offs the thread checker cannot see: Qt joins a thread that has already ended, and delivers
// queued events, through locks of its own that are not instrumented, so in checker builds a thread's
// last steps look concurrent with what its joiner does next. The ending thread marks the object it
// ends with (TsanRelease) and the joiner, after the join, takes the mark (TsanAcquire). Both do
// nothing in other builds.

// g++ tells a checker build by a macro, clang only through __has_feature.
#if defined(__SANITIZE_THREAD__)
#define VX_TSAN_ANNOTATIONS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VX_TSAN_ANNOTATIONS 1
#endif
#endif

#if defined(VX_TSAN_ANNOTATIONS)
#include <sanitizer/tsan_interface.h>
#endif

namespace Vexmira
{

inline void TsanRelease([[maybe_unused]] const void* pAddress)
{
#if defined(VX_TSAN_ANNOTATIONS)
    __tsan_release(const_cast<void*>(pAddress));
#endif
}

inline void TsanAcquire([[maybe_unused]] const void* pAddress)
{
#if defined(VX_TSAN_ANNOTATIONS)
    __tsan_acquire(const_cast<void*>(pAddress));
#endif
}

} // namespace Vexmira
