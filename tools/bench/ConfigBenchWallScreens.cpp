// The TV-wall page's dialogs of one form: the wall editor over a 2x3 background and three decoders, and
// the output dialog of a decoder's output. They have no pages: the open, the save (OK) and the memory.
#include "ConfigDialogBench.h"

#include "wallpage/ScreenMgmtFixture.h"

#include "ui/TvWall/CScreenCfgDlg.h"
#include "ui/TvWall/CTVWallDecOut.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/ui_DlgTVWallDecOut.h"

#include <gtest/gtest.h>

namespace
{

class WallScreensBench : public wallmgmt::ScreenWorld
{
protected:
    void SetUp() override
    {
        wallmgmt::ScreenWorld::SetUp();
        // As the library's pages do when first built, before any of their dialogs opens.
        Wallux::StartLibraryUi();
    }
};

TEST_F(WallScreensBench, ScreenDialogOpenSaveClose)
{
    const Wallux::tagScreenBackGroundData screen = Background("Wall", 2, 3);
    WallDecoder("10.1.2.20", 706);
    WallDecoder("10.1.3.20", 701);
    WallDecoder("10.1.4.20", 28);
    MakeModels();
    VxBench::DialogSteps steps;
    steps.strName = "wall_screen";
    steps.fnOpen = [&]() -> QWidget*
    {
        auto* pDialog = new Wallux::CScreenCfgDlg(nullptr);
        if (!pDialog->InitScreen(screen.LSH, 2, 3))
        {
            delete pDialog;
            return nullptr;
        }
        pDialog->show();
        return pDialog;
    };
    steps.fnPages = [](QWidget*) { return std::vector<std::string>{}; };
    steps.fnVisit = [](QWidget*, size_t) {};
    steps.fnSave = [](QWidget* pDialog) { static_cast<Wallux::CScreenCfgDlg*>(pDialog)->OnClickedOK(); };
    steps.fnClose = [](QWidget* pDialog)
    {
        auto* pScreen = static_cast<Wallux::CScreenCfgDlg*>(pDialog);
        pScreen->hide();
        pScreen->ReleaseScreen();
        delete pScreen;
    };
    EXPECT_TRUE(VxBench::RunDialogBench(steps));
}

TEST_F(WallScreensBench, OutputDialogOpenSaveClose)
{
    const auto hDecoder = WallDecoder("10.1.9.70", 701);
    const auto hOutput = Output(hDecoder, 25);
    ASSERT_FALSE(hOutput.IsEmpty());
    VxBench::DialogSteps steps;
    steps.strName = "wall_output";
    steps.fnOpen = [&]() -> QWidget*
    {
        auto* pDialog = new Wallux::CTVWallDecOut(nullptr);
        if (!pDialog->InitOutputInfo(hDecoder, hOutput))
        {
            delete pDialog;
            return nullptr;
        }
        pDialog->show();
        return pDialog;
    };
    steps.fnPages = [](QWidget*) { return std::vector<std::string>{}; };
    steps.fnVisit = [](QWidget*, size_t) {};
    steps.fnSave = [](QWidget* pDialog)
    {
        auto* pOutput = static_cast<Wallux::CTVWallDecOut*>(pDialog);
        pOutput->Form()->m_pLineEditOutputName->setText(QStringLiteral("Lobby left"));
        pOutput->OkButton()->click();
    };
    steps.fnClose = [](QWidget* pDialog) { delete pDialog; };
    EXPECT_TRUE(VxBench::RunDialogBench(steps));
}

} // namespace
