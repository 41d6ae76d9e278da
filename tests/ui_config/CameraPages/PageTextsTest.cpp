// The camera settings page's texts follow the language: every text of the form's table is asked for
// again at each change, and the labels the page fills at run time come back empty.
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/Model/CModelMgr.h"
#include "support/FormTable.h"
#include "ui_players/LiveWorldFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTranslator>

namespace
{

// Marks every text of the page's form, so a text the change missed shows.
class CMarkingTranslator : public QTranslator
{
public:
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        return qstrcmp(pszContext, "CStreamConfigClass") == 0 && *pszSource != '\0'
                   ? "[" + QString::fromUtf8(pszSource) + "]"
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

class PageTextsTest : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }
};

TEST_F(PageTextsTest, TheFormsTextsFollowTwoLanguageChanges)
{
    const std::vector<FormRow> rows =
        ReadFormTable(VX_SOURCE_DIR "/tests/fixtures/forms/CStreamConfigClass.tsv");
    CStreamConfig page;
    Ui::CStreamConfigClass& ui = *page.Form();
    // Before the first change the page has filled some of the labels the form leaves empty.
    const auto check = [&](bool bMarked, bool bFilledToo)
    {
        int iChecked = 0;
        for (const FormRow& row : rows)
        {
            auto* pWidget = page.findChild<QWidget*>(row.name);
            if (!row.bHasText || pWidget == nullptr ||
                (qobject_cast<QLabel*>(pWidget) == nullptr &&
                 qobject_cast<QAbstractButton*>(pWidget) == nullptr) ||
                (row.text.isEmpty() && !bFilledToo))
                continue;
            SCOPED_TRACE(row.name.toStdString());
            const QString expected = bMarked && !row.text.isEmpty() ? "[" + row.text + "]" : row.text;
            EXPECT_EQ(expected.toStdString(), FormTextOf(pWidget).toStdString());
            ++iChecked;
        }
        return iChecked;
    };
    EXPECT_GT(check(false, false), 100);
    EXPECT_EQ("Picture\nSettings", ui.btnPicture->text());
    EXPECT_EQ("Data Bits:", ui.label_232->text());
    EXPECT_EQ("Sensitivity ", ui.m_plabel_Sensitivity->text());
    EXPECT_EQ("Delete All", ui.m_pbtnDeleteAll->toolTip());

    ui.m_pQualityInfoLabel->setText("Saved.");
    ui.m_label_Mainstream->setText("1024 Kbps");
    CMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_GT(check(true, true), 130);
    EXPECT_EQ("[Whole Area]", ui.m_pbtnWhole->toolTip());
    EXPECT_EQ("", ui.m_pQualityInfoLabel->text()) << "refilled by the page, not kept";
    EXPECT_EQ("", ui.m_label_Mainstream->text());

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    check(false, true);
    EXPECT_EQ("Whole Area", ui.m_pbtnWhole->toolTip());
}

} // namespace
