#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <QString>

#include <cstdint>

// Turns the two halves of a module object's last error into one translated sentence for display.
// Reached through Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance().
class CErrorCodeTranslator : private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CErrorCodeTranslator>;

public:
    // code1: module in bits 31-16, source in bits 15-0; code2: the number within the chosen table.
    // Never empty: "Error code is <code2>." followed directly by the table's text, when it has one.
    QString GetErrorText(uint32_t code1, int32_t code2) const;
    // The UI's own errors: 1 a name in use, 2 too little disk space, 3 the disk query failed, 1001 no
    // free decoding channel; empty for any other number.
    QString GetLocalErrorText(uint32_t code) const;

private:
    CErrorCodeTranslator() = default;

    static QString GetSDKErrorText(int32_t code2);
    static QString GetStreamServerErrorText(int32_t code2);
    static QString GetInfoMgrErrorText(int32_t code2);
    static QString GetPlayerErrorText(int32_t code2);
    static QString GetIndexErrorText(int32_t code2);
    static QString GetPlaybackErrorText(int32_t code2);
    static QString GetPreviewErrorText(int32_t code2);
    static QString GetDatabaseErrorText(int32_t code2);
    static QString GetEmailErrorText(int32_t code2);
};
