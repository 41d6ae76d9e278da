#pragma once
// The precompiled header of the tests: the Qt one and GoogleTest, which every test includes.
#include "vx_pch.h"

#ifdef __cplusplus
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
