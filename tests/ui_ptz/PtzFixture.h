/*
 * Gives a test a signed-in user, a camera named "gate" and ways to preview it and to see what
 * reached it. StartedPreview adds one surface and one preview to two parallel vectors, so the last
 * entries of both belong together. TearDown stops the previews while their windows still exist,
 * then frees the previews before the surfaces. Results can be checked from two sides: Calls reads
 * the arguments sent to the device functions, and World reads the state that channel 1 ended up
 * in.
 */
#pragma once
// A PTZ camera of the world previewed in live windows, "root" signed in beside "operator", and what
// the operator was told.

#include "BusinessRelated/PreviewActions.h"
#include "PreviewEx/Preview/Preview.h"
#include "live/LiveTestSupport.h"
#include "ui_business/NoticeWatch.h"

#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CPtzFixture : public CLiveFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in, so without this wrapper a
        // failed base setup would carry on here.
        ASSERT_NO_FATAL_FAILURE(CLiveFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(SignInRootBesideAnOperator());
        ASSERT_TRUE(m_hStream->SetName("gate"));
        m_watch = std::make_unique<CNoticeWatch>();
    }
    void TearDown() override
    {
        for (auto& pPreview : m_vecPreviews)
            pPreview->StopPreview();
        m_vecPreviews.clear();
        m_vecSurfaces.clear();
        m_watch.reset();
        Vexmira::CPasswordHash::ResetLimits();
        CLiveFixture::TearDown();
    }

    // A live window's preview of the camera, started.
    Vexmira::CPreviewStream* StartedPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream)
    {
        m_vecSurfaces.push_back(std::make_unique<CBarcodeSurface>());
        m_vecPreviews.push_back(std::make_unique<Vexmira::CPreviewStream>());
        Vexmira::CPreviewStream* pPreview = m_vecPreviews.back().get();
        // EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(g_StartPreview(pPreview, hStream, m_vecSurfaces.back()->Window(), nullptr));
        return pPreview;
    }

    // The arguments of every call of the function, oldest first.
    static std::vector<std::string> Calls(const std::string& function)
    {
        std::vector<std::string> calls;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            if (entry.function == function)
                calls.push_back(entry.arguments);
        return calls;
    }
    static std::vector<std::string> PtzCalls() { return Calls("QDR_PTZControlWithSpeed_Other"); }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }

    QuadrelSim::PtzState World() const { return QuadrelSim::GetPtzState(m_iWorldDevice, 1); }

    std::unique_ptr<CNoticeWatch> m_watch;
    std::vector<std::unique_ptr<CBarcodeSurface>> m_vecSurfaces;
    std::vector<std::unique_ptr<Vexmira::CPreviewStream>> m_vecPreviews;
};
