#pragma once
// The world of the live window tests: a signed-in root, an operator without rights, and the video and
// picture folders in the test's own application folder.

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CPreviewPlayWnd.h"
#include "PTZ/CPTZControlWnd.h"
#include "ui_players/LiveWorldFixture.h"

// The host a page made by a test asks: the program's own container.
inline ILiveViewHost& LiveHost()
{
    return *Vexmira::CSingleton<CMainViewContainer>::GetInstance();
}

class LiveWindowTest : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        CLiveWorldFixture::SetUp();
        auto& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strAppDir + "/Video/"));
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture/"));
    }

    // The window shown at the size with the PTZ panel up and handed to it.
    static void ShowWithPanel(CPreviewPlayWnd& window, CPTZControlWnd& panel, const QSize& size)
    {
        window.resize(size);
        window.show();
        panel.show();
        window.SetPTZWnd(&panel);
    }

    // The zero channel of the last device Cameras made, as a camera of a group of its own.
    Vexmira::CHandle<Vexmira::CStream> ZeroCamera(const std::string& strGroup)
    {
        const Vexmira::CHandle<Vexmira::CGroup> hGroup = Groups()->AddGroup(strGroup);
        for (const auto& hChannel : ChannelsOf(m_hDevice))
        {
            if (hChannel->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ZERO)
            {
                return hGroup->AddStream(hChannel, 0);
            }
        }
        return {};
    }
};
