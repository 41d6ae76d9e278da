// The camera settings page over the first camera of a world encoder, opened as the page opens it (shown,
// opened, its camera chosen), its sections visited through their buttons, the quality section saved.
#include "ConfigDialogBench.h"

#include "ui_config/CameraPages/CameraRoundTrip.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using namespace CameraRoundTrip;

class CameraConfigBench : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        // The model manager is a singleton and outlives the test, so its models are released
        // before the base fixture tears down.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }
};

// Fills a DialogSteps with lambdas that share the locals by reference; RunDialogBench runs them
// before it returns, and each cycle builds and deletes its own page.
TEST_F(CameraConfigBench, OpenVisitSaveClose)
{
    const auto cameras = Cameras("192.0.2.140", 1);
    ASSERT_FALSE(cameras.empty());
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CQuestionAnswerer answers;
    const char* const arrButtons[] = {"btnPicture", "btnQuality",   "btnShedule", "btnOSD",       "btnMotion",
                                      "btnCover",   "btnVideoLoss", "btnPTZ",     "btnConnection"};
    // Filled by fnPages in the first cycle only and read by fnVisit in every cycle: object names,
    // since button pointers would die with each page.
    std::vector<QString> vecButtons;
    VxBench::DialogSteps steps;
    steps.strName = "camera";
    steps.fnOpen = [&]() -> QWidget*
    {
        auto* pPage = new CStreamConfig;
        pPage->resize(1003, 706);
        pPage->show();
        pPage->OnPageOpen();
        if (!pPage->SelectStream(cameras[0]))
        {
            // A null return ends the bench without fnClose, so the page is deleted here.
            delete pPage;
            return nullptr;
        }
        return pPage;
    };
    steps.fnPages = [&](QWidget* pPage)
    {
        std::vector<std::string> vecNames;
        for (const char* pszButton : arrButtons)
        {
            auto* pButton = pPage->findChild<QToolButton*>(QString::fromLatin1(pszButton));
            // Hidden sections are left out of both lists, keeping their indexes equal: without
            // btnPTZ, btnConnection moves from 8 to 7.
            if (pButton != nullptr && !pButton->isHidden())
            {
                vecButtons.push_back(pButton->objectName());
                vecNames.push_back(pButton->text().simplified().toStdString());
            }
        }
        return vecNames;
    };
    steps.fnVisit = [&](QWidget* pPage, size_t i)
    {
        auto* pButton = pPage->findChild<QToolButton*>(vecButtons[i]);
        QTest::mouseClick(pButton, Qt::LeftButton);
    };
    steps.fnSave = [](QWidget* pPage)
    {
        auto& page = *static_cast<CStreamConfig*>(pPage);
        // The visits end on the last listed section, so quality comes to the front again before
        // its save button is clicked.
        QTest::mouseClick(PageForm(page).btnQuality, Qt::LeftButton);
        QTest::mouseClick(PageForm(page).m_pbtnQalitySave, Qt::LeftButton);
    };
    steps.fnClose = [](QWidget* pPage)
    {
        pPage->hide();
        delete pPage;
    };
    EXPECT_TRUE(VxBench::RunDialogBench(steps));
}

} // namespace
