#pragma once
// Upper time limits of tests, stretched under the thread checker, which runs the code several times slower.
// A normal build keeps every limit as written. cmake/VxHelpers.cmake stretches the tests' ctest timeouts
// alike.

#if defined(__SANITIZE_THREAD__)
inline constexpr int kTimeLimitFactor = 5;
#else
inline constexpr int kTimeLimitFactor = 1;
#endif

// A limit in milliseconds or a std::chrono duration, times the factor.
template <typename T> constexpr T TimeLimit(T limit)
{
    return limit * kTimeLimitFactor;
}
