#pragma once

#include "CCameraPage.h"

// The Connection page: how this client takes the camera's live video (transport protocol, main or sub
// stream, stream-media server). It changes the camera's own record, not the device.
class CCameraConnectionPage : public CCameraPage
{
public:
    explicit CCameraConnectionPage(CameraConfigShared& shared);

    void Fetch() override;
    void Show() override;
    void Read() override { ReadForm(); }
    // Writes the camera's record and the copy targets' and tells the result.
    void Save() override;
    void Clear() override;
    bool Modified() override;
    void Restore() override;
    // The form into the page's values; false when the camera cannot be configured now.
    bool ReadForm();
    // The chosen server went: the camera uses none.
    void CurrentSMSChanged();

private:
    void FillProtocolCombo();

    // Protocol, stream type, server in use and its serial number.
    struct tagConnectionParam
    {
        uint8_t byProtocol = 0;
        uint8_t byStreamType = 0;
        uint8_t byUseSMS = 0;
        int32_t iSMSLSH = -1;
        bool operator==(const tagConnectionParam&) const = default;
    };
    tagConnectionParam m_connection;
    tagConnectionParam m_connectionSaved;
};
