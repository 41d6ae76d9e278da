#pragma once
// The precompiled header of the widget tests: the widget one, GoogleTest and Qt Test.
#include "vx_pch_ui.h"

#ifdef __cplusplus
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
