// The title bar's icons by bare file name: the first of the six image folders that has the file.
#include "Public/ImageIcon.h"

#include <gtest/gtest.h>

namespace
{

TEST(MenuIcon, FirstFolderWinsAndMissingNamesGiveNoIcon)
{
    // The test's own resources put one name both in the top folder and in the tab folder.
    EXPECT_EQ(":/images/MenuIconTwin.png", FindImagePath("MenuIconTwin.png"));
    EXPECT_EQ(":/images/Tab/MenuIconTabOnly.png", FindImagePath("MenuIconTabOnly.png"));
    EXPECT_FALSE(FindMenuIcon("MenuIconTwin.png").isNull());
    EXPECT_TRUE(FindMenuIcon("").isNull());
    EXPECT_TRUE(FindMenuIcon("NoSuchPicture.png").isNull());
    // Folders are not pictures.
    EXPECT_TRUE(FindMenuIcon("Tab").isNull());
}

} // namespace
