#pragma once
// Upper time limits of tests: hang guards, never the measure of a pass. They are stretched by one factor:
// the checkers' slowdown (the thread checker runs the code several times slower, the address checker a few
// times) times VX_TEST_TIME_FACTOR, a whole number the runner sets on a busy or small machine (1 when
// unset). cmake/VxHelpers.cmake stretches the ctest time-outs by the same factor.

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_TIME_LIMIT_ADDRESS_CHECKED 1
#endif
#if __has_feature(thread_sanitizer)
#define VX_TIME_LIMIT_THREAD_CHECKED 1
#endif
#endif

// The checkers' share of the factor: a build that is not checked keeps 1.
#if defined(__SANITIZE_THREAD__) || defined(VX_TIME_LIMIT_THREAD_CHECKED)
inline constexpr int kTimeLimitFactor = 5;
#elif defined(__SANITIZE_ADDRESS__) || defined(VX_TIME_LIMIT_ADDRESS_CHECKED)
inline constexpr int kTimeLimitFactor = 3;
#else
inline constexpr int kTimeLimitFactor = 1;
#endif

// The whole factor: the checkers' times the runner's.
inline int TimeLimitFactor()
{
    static const int s_iFactor = []
    {
        const char* pszRunner = std::getenv("VX_TEST_TIME_FACTOR");
        const int iRunner = pszRunner != nullptr ? std::atoi(pszRunner) : 1;
        return kTimeLimitFactor * (iRunner > 1 ? iRunner : 1);
    }();
    return s_iFactor;
}

// A limit in milliseconds or a std::chrono duration, times the factor.
template <typename T> T TimeLimit(T limit)
{
    return limit * TimeLimitFactor();
}
