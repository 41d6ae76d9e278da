// The header's check box in the first section: the section asks for the box's room beside its title,
// so that a table sized from its header shows the whole title, in any language.
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"

#include <gtest/gtest.h>

#include <QHeaderView>

TEST(HeaderCheckBox, TheFirstSectionAsksForTheBoxBesideItsTitle)
{
    for (const QString& strTitle :
         {QStringLiteral("HDD No."), QStringLiteral("N° de disque"), QStringLiteral("硬盘号")})
    {
        CTableView table;
        table.SetHeaderLabels({strTitle, strTitle});
        auto* pHeader = qobject_cast<CHeaderView*>(table.header());
        ASSERT_NE(nullptr, pHeader);
        const int iPlain = pHeader->sectionSizeHint(0);
        ASSERT_TRUE(table.SetHeaderCheckState(0, false));
        const int iWithBox = pHeader->sectionSizeHint(0);
        EXPECT_GE(iWithBox - iPlain, pHeader->CheckBoxRect().width()) << strTitle.toStdString();
        // Only the first section carries the box.
        EXPECT_EQ(pHeader->sectionSizeHint(1), iPlain) << strTitle.toStdString();
    }
}
