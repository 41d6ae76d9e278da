#pragma once
// Upper time limits of tests, stretched under the thread checker, which runs the code several times slower,
// and under the address checker, which runs it a few times slower. A normal build keeps every limit as
// written. cmake/VxHelpers.cmake stretches the ctest timeouts under the thread checker.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_TIME_LIMIT_ADDRESS_CHECKED 1
#endif
#if __has_feature(thread_sanitizer)
#define VX_TIME_LIMIT_THREAD_CHECKED 1
#endif
#endif

#if defined(__SANITIZE_THREAD__) || defined(VX_TIME_LIMIT_THREAD_CHECKED)
inline constexpr int kTimeLimitFactor = 5;
#elif defined(__SANITIZE_ADDRESS__) || defined(VX_TIME_LIMIT_ADDRESS_CHECKED)
inline constexpr int kTimeLimitFactor = 3;
#else
inline constexpr int kTimeLimitFactor = 1;
#endif

// A limit in milliseconds or a std::chrono duration, times the factor.
template <typename T> constexpr T TimeLimit(T limit)
{
    return limit * kTimeLimitFactor;
}
