#pragma once

#include "CDecChannel.h"
#include "CDecOutput.h"
#include "CObservableDecoder.h"

#include "InfoMgr/CHandle.h"
#include "InfoMgr/CHandleOwner.h"
#include "Public/CErrorCode.h"
#include <kolt/Kolt.h>
#include <quadrel/Quadrel.h>
#include <wallux/WalluxApi.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Wallux
{

class CBigScreenMgr_Base;

template <typename T> using CHandle = Vexmira::CHandle<T>;

// What a decoder tells its observers: the code they read from it while they are notified.
enum class DecoderEvent : int32_t
{
    Login = 1,
    LogoutBegin = 2,
    Logout = 3,
    Removed = 6,
    LoginFailed = 7,
    Changed = 8,
};

// One hardware decoder of the wall: its record, its login through the device SDK, its alarm channel, its
// decoding channels and outputs, and its big-screen manager. CDecoderMgr owns it; everyone else holds a
// CHandle<CDecoder>, which pins the object for the length of a call. Every member that touches the
// record, the login, the alarm handle or the lists takes the decoder's own re-entrant lock.
class CDecoder : public CObservableDecoder, public Vexmira::CBaseErrorCode
{
public:
    enum
    {
        LOGIN_BY_ADDRESS = 0,
        LOGIN_BY_HOST_NAME = 1,
        LOGIN_BY_IP_SERVER = 2,
    };
    enum : uint32_t
    {
        ERR_DNS = 0x30102,
        ERR_LOGIN_TYPE = 0x3010D,
    };

    explicit CDecoder(const tagDecoderData& rec);
    ~CDecoder() override;
    CDecoder(const CDecoder&) = delete;
    CDecoder& operator=(const CDecoder&) = delete;

    virtual bool Login();
    virtual void Logout();
    using CObservableDecoder::Notify;
    bool Notify(DecoderEvent event) { return Notify(static_cast<int32_t>(event)); }
    DecoderEvent GetDecoderEvent() const { return static_cast<DecoderEvent>(GetEventType()); }
    // Asked of every decoder model; this one accepts whatever it is given.
    virtual bool CheckParams(int32_t, int32_t, int32_t, int32_t, int32_t) { return true; }

    // The record inside the object: valid while the decoder lives. Other threads read a copy instead.
    const tagDecoderData* GetDecoderData() const;
    // The record as its last change left it. It does not wait for the decoder's lock, so a slow login
    // of one decoder holds up no lookup among the others.
    tagDecoderData CopyDecoderData() const;
    bool IsLoggedIn() const;
    int32_t GetUserID() const;
    bool IsArmed() const;
    CBigScreenMgr_Base* GetBigScreenMgr() const;
    bool IsLoginPending() const { return m_bLoginPending; }
    void SetLoginPending(bool bPending) { m_bLoginPending = bPending; }
    int32_t GetDecoderKind() const;
    int32_t GetDecodeResolutionIndex() const;

    void SetGuard(bool bOn, bool bSave);
    void RefreshBigScreens();

    bool ModifyByAddress(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                         const std::string& strUser, const std::string& strPassword, bool bSave);
    bool ModifyByHostName(const std::string& strName, const std::string& strHost, uint16_t usPort,
                          const std::string& strUser, const std::string& strPassword);
    bool ModifyInfo(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                    const std::string& strUser, const std::string& strPassword, int32_t iLoginType,
                    bool bSave);
    bool ModifyByIPServer(const std::string& strName, uint16_t usServerPort, const std::string& strUser,
                          const std::string& strPassword, const std::string& strServer,
                          const std::string& strSerial, const std::string& strIdentity);
    bool SetDecodingResolution(int32_t iResolution);

    // Channels and outputs.
    void BuildChannels(int32_t iCount, int32_t iFirst);
    void ClearChannels();
    int32_t GetFirstChannelNo() const;
    void GetChannels(std::vector<CHandle<CDecChannel>>& out) const;
    void LoadOutputs();
    void CreateDefaultOutputs();
    void CreateOutputsFromAbility(const uint8_t* pAbility, bool bOnline);
    void CreateOutputsFromCardAbility(const uint8_t* pAbility, bool bOnline);
    void ClearOutputs();
    void ClearChannelsAndOutputs();
    void DeleteAllOutputs();
    bool RefreshAbility(bool bForce);
    void ApplyDivideModes(const uint8_t* pAbility);
    void ApplyResolutions(const uint8_t* pAbility);
    void ApplyCardOutputModes(const uint8_t* pAbility);
    void SetOutputsOnline();
    void SetOutputsOffline();

    void GetOutputs(std::vector<CHandle<CDecOutput>>& out) const;
    CHandle<CDecOutput> GetOutputAt(int32_t iIndex) const;
    bool GetOutputByLsh(int32_t iLSH, CHandle<CDecOutput>& out) const;
    bool GetOutputByNo(int32_t iOutputNo, CHandle<CDecOutput>& out) const;
    int32_t GetOutputCount(int32_t iType) const;
    void SetOutputCount(int32_t iType, int32_t iCount);
    bool ChangeOutputType(int32_t iOutputNo, int32_t iType);
    bool SupportVideoFormat(int32_t iOutputNo) const;
    bool SupportResolution(int32_t iOutputNo) const;
    bool HasNoBncOutput() const;
    bool IsDviHdmiSwitchable(int32_t iOutputNo) const;

    // The output rows of a decoder that reports no capability, numbered as such a device numbers them,
    // in the order they are created: VGA, BNC, HDMI, DVI.
    static std::vector<tagDecoderOutputData> DefaultOutputRows(const tagDecoderData& rec);
    // Cuts the record's four output counts to at most MAX_OUTPUTS together, in the order the outputs are
    // created, as a device's report is cut.
    static void LimitOutputCounts(tagDecoderData& rec);
    // Terminates every text field of a record from outside, cut on a character boundary.
    static void TerminateTexts(tagDecoderData& rec);

    // Sizes of the two capability answers the decoder reads.
    static constexpr uint32_t ABILITY_V41 = QDR_ABILITY_DECODER_V41;
    static constexpr uint32_t ABILITY_V41_SIZE = 1184;
    static constexpr uint32_t ABILITY_CARD = QDR_ABILITY_CARD_DECODER;
    static constexpr uint32_t ABILITY_CARD_SIZE = 4032;
    // An output set never grows past this, whatever a device reports.
    static constexpr int32_t MAX_OUTPUTS = 64;

private:
    // Holds the decoder's lock and publishes the record when it is let go.
    class CEditGuard
    {
    public:
        explicit CEditGuard(CDecoder& decoder) : m_decoder(decoder) { m_decoder.m_mutex.Lock(); }
        ~CEditGuard()
        {
            m_decoder.Publish();
            m_decoder.m_mutex.Unlock();
        }
        CEditGuard(const CEditGuard&) = delete;
        CEditGuard& operator=(const CEditGuard&) = delete;

    private:
        CDecoder& m_decoder;
    };

    void Publish();
    // Observers read the record while they are notified: it is published first.
    void PublishAndNotify(DecoderEvent event);
    void SaveRow();
    void AppendOutput(tagDecoderOutputData& rec, bool bOnline, bool bFixedStarts);
    void ResetStartNumbers();
    int32_t OutputTypeOf(int32_t iOutputNo) const;

    tagDecoderData m_struData;
    tagDecoderData m_struPublished;
    mutable std::mutex m_mtxPublished;
    // Changed under the decoder's lock, read without it.
    std::atomic<int32_t> m_iUserID{-1};
    std::atomic<int32_t> m_iAlarmHandle{-1};
    std::unique_ptr<CBigScreenMgr_Base> m_pBigScreenMgr;
    Vexmira::CHandleOwner<CDecChannel> m_channelOwner;
    Vexmira::CHandleOwner<CDecOutput> m_outputOwner;
    std::vector<CHandle<CDecChannel>> m_vecChannels;
    std::vector<CHandle<CDecOutput>> m_vecOutputs;
    std::atomic<bool> m_bLoginPending{true};
    // Counts logouts under the lock, so that a login that was out meanwhile drops its session.
    uint32_t m_uLogouts = 0;
    mutable KOLT_Mutex m_mutex;
};

} // namespace Wallux
