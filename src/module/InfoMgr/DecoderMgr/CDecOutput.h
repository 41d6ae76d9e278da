#pragma once

#include "CObservableDecOutput.h"
#include "DataProcess/CDecoderOutputDataProcess.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace Vexmira
{

// One video output of a decoder: its row, the window divisions it supports and whether its decoder
// is logged in. Owned by its CDecoder; everyone else holds CHandle<CDecOutput>.
class CDecOutput : public CObservableDecOutput
{
public:
    enum
    {
        EVENT_ONLINE = 1,
        EVENT_OFFLINE = 2,
    };
    enum
    {
        OUTPUT_BNC = 0,
        OUTPUT_VGA = 1,
        OUTPUT_HDMI = 2,
        OUTPUT_DVI = 3,
        OUTPUT_HD = 4,
    };

    CDecOutput(const DECODER_OUTPUT_DATA& info, const std::vector<int32_t>& wndDivideTypes, bool online);
    // An online output says it goes offline before it goes.
    ~CDecOutput() override;
    CDecOutput(const CDecOutput&) = delete;
    CDecOutput& operator=(const CDecOutput&) = delete;

    bool Notify(int32_t event) override;

    void SetOnline();
    void SetOffline();
    bool IsOnline() const { return m_bOnline.load(); }

    const DECODER_OUTPUT_DATA* GetInfo() const { return &m_struInfo; }
    const std::vector<int32_t>& GetWndDivideTypes() const { return m_vecWndDivideTypes; }

private:
    DECODER_OUTPUT_DATA m_struInfo;
    std::vector<int32_t> m_vecWndDivideTypes;
    std::atomic<bool> m_bOnline;
};

} // namespace Vexmira
