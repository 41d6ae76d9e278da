// The address column sorts addresses by their numbers.
#include "pexd/CIpStandardItem.h"

#include <gtest/gtest.h>

TEST(IpStandardItem, AddressesSortByTheirNumbers)
{
    struct Case
    {
        const char* less;
        const char* more;
    };
    const Case cases[] = {
        {"192.168.1.9", "192.168.1.10"},
        {"9.0.0.0", "10.0.0.0"},
        {"192.0.2", "192.0.2.1"}, // a missing part counts as 0
        {"", "0.0.0.1"},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(CIpStandardItem(c.less) < CIpStandardItem(c.more)) << c.less << " < " << c.more;
        EXPECT_FALSE(CIpStandardItem(c.more) < CIpStandardItem(c.less)) << c.more;
    }
    EXPECT_FALSE(CIpStandardItem("10.0.0.1") < CIpStandardItem("10.0.0.1"));
}
