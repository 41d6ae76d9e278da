/*
 * Gives recording tests a camera, signed-in users, folders to write into and a log of what was
 * recorded. The fixture builds on the live fixture and undoes in TearDown what a test may have
 * changed in the simulator and the storage library. The log observes a preview, gathers clips and
 * failures as they are reported, and hands out copies under its lock.
 */
#pragma once
// Recordings of a live preview: a camera previewed by an operator who may record, into video and
// picture folders of the program folder, and what the preview reports of its recordings.

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "LiveTestSupport.h"
#include "PreviewEx/Preview/Preview.h"

#include <quadrel/SimControl.h>
#include <stowen/StowenControl.h>

#include <mutex>
#include <vector>

class CRecordLog : public Vexmira::CObserver
{
public:
    explicit CRecordLog(Vexmira::CBasePreview& preview) : m_preview(preview) { Attach(&m_preview); }
    ~CRecordLog() override { DetachAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The clip is fetched during the notification, since a later one would replace the last
        // clip.
        if (m_preview.GetEventType() == Vexmira::CBasePreview::STATE_RECORD_FILE)
            m_clips.push_back(m_preview.GetLastClip());
        else if (m_preview.GetEventType() == Vexmira::CBasePreview::STATE_RECORD_FAILED)
            ++m_iFailures;
    }
    std::vector<Vexmira::CLIPFILE_DATA> Clips()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_clips;
    }
    int Failures()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_iFailures;
    }

private:
    // Only a reference: the preview has to outlive the log, so it is declared first.
    Vexmira::CBasePreview& m_preview;
    std::mutex m_mutex;
    std::vector<Vexmira::CLIPFILE_DATA> m_clips;
    int m_iFailures = 0;
};

class CRecordFixture : public CLiveFixture
{
protected:
    void SetUp() override
    {
        CLiveFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInRootBesideAnOperator());
        auto& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        m_strVideo = m_strAppDir + "/Video/";
        m_strCapture = m_strAppDir + "/Capture/";
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strVideo));
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strCapture));
    }
    void TearDown() override
    {
        // These settings are global, so they are reset here even when a test ended early at an
        // ASSERT.
        QuadrelSim::SetClockScale(1);
        Stowen_SetRecordCutBytes(0);
        Stowen_SetFreeBytes(0);
        Vexmira::CPasswordHash::ResetLimits();
        CLiveFixture::TearDown();
    }

    std::string m_strVideo;
    std::string m_strCapture;
};
