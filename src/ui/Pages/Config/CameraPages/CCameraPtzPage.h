#pragma once

#include "CCameraPage.h"
#include "Pages/Config/Frame/CRecordPair.h"

#include <functional>
#include <memory>

// The PTZ page: the serial line and protocol the camera's device drives its PTZ unit with. A protocol
// code the device's list does not hold stays as the device has it until the operator picks another.
class CCameraPtzPage : public CCameraPage
{
public:
    explicit CCameraPtzPage(CameraConfigShared& shared);

    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    void Read() override;
    // Writes the decoder block to the camera and to the cameras chosen to copy to, and tells the result.
    void Save() override;
    void Clear() override;
    bool Modified() override;
    void Restore() override;

    const CRecordPair<QDR_PTZ_DECODER_CFG>& Record() const { return m_ptz; }

private:
    CRecordPair<QDR_PTZ_DECODER_CFG> m_ptz;
    std::unique_ptr<QDR_PTZ_PROTOCOL_LIST> m_pPtzProtocols;
};
