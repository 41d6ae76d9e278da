// The TV-wall library's configuration dialogs over the simulated decoders, each beside a bare Qt dialog
// of the same widget count (ConfigDialogBench.h): the decoder configuration opened as the decoder
// management page opens it; the wall editor and the output dialog in ConfigBenchWallScreens.cpp.
#include "ConfigDialogBench.h"

#include "deccfg/DecoderConfigHarness.h"
#include "ui/TvWall/LibrarySheet.h"

#include <gtest/gtest.h>

namespace
{

class DecoderConfigBench : public CDecoderConfigFixture
{
protected:
    void SetUp() override
    {
        CDecoderConfigFixture::SetUp();
        // As the library's pages do when first built, before any of their dialogs opens.
        Wallux::StartLibraryUi();
    }
};

TEST_F(DecoderConfigBench, OpenVisitSaveClose)
{
    const auto hDecoder = AddProfile(701, "192.0.2.62");
    ASSERT_FALSE(hDecoder.IsEmpty());
    CDecoderAnswers answers;
    QWidget parent;
    parent.show();
    std::vector<int> vecRows;
    VxBench::DialogSteps steps;
    steps.strName = "decoder";
    steps.fnOpen = [&]() -> QWidget*
    {
        auto* pDialog = new Wallux::CDecoderConfig(&parent, hDecoder->GetUserID());
        pDialog->SetTitle(QStringLiteral("Decoder Parameters"));
        if (!pDialog->ShowDeviceInfo())
        {
            delete pDialog;
            return nullptr;
        }
        pDialog->show();
        return pDialog;
    };
    steps.fnPages = [&](QWidget* pDialog)
    {
        const QListWidget& list = *Form(*static_cast<Wallux::CDecoderConfig*>(pDialog)).m_pListWidget;
        std::vector<std::string> vecNames;
        for (int i = 0; i < list.count(); ++i)
        {
            if (list.item(i)->isHidden())
                continue;
            vecRows.push_back(i);
            vecNames.push_back(list.item(i)->text().simplified().toStdString());
        }
        return vecNames;
    };
    steps.fnVisit = [&](QWidget* pDialog, size_t i)
    { ShowPage(*static_cast<Wallux::CDecoderConfig*>(pDialog), vecRows[i]); };
    steps.fnSave = [](QWidget* pDialog)
    {
        auto& dialog = *static_cast<Wallux::CDecoderConfig*>(pDialog);
        ShowPage(dialog, Wallux::CDecoderConfig::ROW_GENERAL);
        Save(dialog);
    };
    steps.fnClose = [](QWidget* pDialog)
    {
        static_cast<Wallux::CDecoderConfig*>(pDialog)->reject();
        delete pDialog;
    };
    EXPECT_TRUE(VxBench::RunDialogBench(steps));
}

} // namespace
