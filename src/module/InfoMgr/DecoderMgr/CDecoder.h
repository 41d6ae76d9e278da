#pragma once

#include "CDecChannel.h"
#include "CDecOutput.h"
#include "CObservableDecoder.h"
#include "DataProcess/CDecoderDataProcess.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CHandleOwner.h"
#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vexmira
{

// One hardware decoder of the program's own model: its row, its SDK login, the decoding channels
// it reports at login and its outputs. Owned by CDecoderMgr; everyone else holds CHandle<CDecoder>.
class CDecoder : public CObservableDecoder, public CBaseErrorCode
{
public:
    enum
    {
        EVENT_LOGIN = 1,        // logged in; channels and outputs in place, outputs online
        EVENT_LOGOUT_BEGIN = 2, // a logout begins (also when not logged in)
        EVENT_LOGOUT = 3,       // was logged in, now logged out
    };
    enum
    {
        LOGIN_BY_ADDRESS = 0,
        LOGIN_BY_HOST_NAME = 1,
        LOGIN_BY_IP_SERVER = 2,
    };
    enum : uint32_t
    {
        ERR_DNS = 0x30102,
        ERR_NOT_DECODER = 0x3010B,
        ERR_EXISTS = 0x3010C,
    };

    // Sizes of the two ability answers the login reads.
    static constexpr size_t DECODER_ABILITY_SIZE = 276;
    static constexpr size_t SLOT_DECODER_ABILITY_SIZE = 1032;

    explicit CDecoder(const tagDecoderData& info);
    ~CDecoder() override;
    CDecoder(const CDecoder&) = delete;
    CDecoder& operator=(const CDecoder&) = delete;

    bool Login();
    void Logout();
    bool IsLoggedIn() const;
    int32_t GetUserID() const;
    const tagDecoderData* GetInfo() const;
    void GetOutputs(std::vector<CHandle<CDecOutput>>& out) const;
    int32_t GetOutputCount() const;
    void GetChannels(std::vector<CHandle<CDecChannel>>& out) const;

    // Deletes the decoder's output rows together with the division, region and on-wall rows of
    // those outputs, which would otherwise outlive them.
    static void DeleteOutputRows(int32_t decoderLSH);

private:
    void LoadOutputs();
    bool LoginAtAddress(const char* address, uint8_t* deviceInfo);
    void FailAfterLogin(uint32_t code);
    void BuildOutputs(const uint8_t* ability);
    void BuildSlotOutputs(const uint8_t* ability);
    void AddOutput(int32_t outputType, int32_t ordinal, int32_t outputNo, const std::vector<int32_t>& types);
    void RemoveChannels();
    void RemoveOutputs();

    tagDecoderData m_struInfo;
    int32_t m_iUserID = -1;
    CHandleOwner<CDecChannel> m_channelOwner;
    CHandleOwner<CDecOutput> m_outputOwner;
    std::vector<CHandle<CDecChannel>> m_vecChannels;
    std::vector<CHandle<CDecOutput>> m_vecOutputs;
    mutable KOLT_Mutex m_mutex;
};

} // namespace Vexmira
