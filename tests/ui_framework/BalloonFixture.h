#pragma once

#include "Public/CToolTip.h"

#include <gtest/gtest.h>

// Tests that make the balloon appear end with none left for the next test.
class CBalloonFixture : public ::testing::Test
{
protected:
    void TearDown() override { delete CToolLabel::Instance(); }
};
