#pragma once
// Mail library: builds a mail with attachments in a caller's record and sends it to an SMTP server.
// The record keeps a 32-bit token of the mail, which the library holds in its own table until
// release_attachment. Texts are UTF-8; the subject goes out as RFC 2047 words, the body as
// quoted-printable, attachments in base64. Certificates are always checked against the system's store.

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#pragma pack(push, 1)

    // One party of a mail: a display name and its address twice (the header's and the envelope's).
    typedef struct MAIL_PARTY
    {
        char szName[64];
        char szAddress[64];
        char szMailbox[64];
    } MAIL_PARTY;

    typedef struct MAIL_ATTACHMENT
    {
        int32_t iFree; // 1 while the slot is unused
        uint32_t uSizeLow;
        uint32_t uSizeHigh;
        char szEncoding[16];
        char szPath[260];
        char szName[260];
    } MAIL_ATTACHMENT;

    enum
    {
        MAIL_SEND_NOT_KNOWN = -2,
        MAIL_MAX_RECEIVERS = 3,
        MAIL_MAX_ATTACHMENTS = 97,
    };

    typedef struct MAIL_INFO
    {
        MAIL_PARTY struSender;
        MAIL_PARTY struReceivers[MAIL_MAX_RECEIVERS];
        int32_t iReceiverCount;
        uint32_t uToken; // 0: no mail
        uint32_t uReserved1;
        char szError[260]; // why the last call failed
        MAIL_ATTACHMENT struAttachments[MAIL_MAX_ATTACHMENTS];
        int32_t iAttachmentCount;
        uint32_t auReserved2[MAIL_MAX_ATTACHMENTS];
        uint32_t uReserved3;
    } MAIL_INFO;

#pragma pack(pop)

    // Builds the mail of a zeroed record. priority: "1" (highest) to "5"; charset: "UTF-8";
    // senderCount: 1. CR and LF are removed from the subject. 0, or -1 with the reason in szError
    // (an address that is not a plain name@domain, a field without its terminator, a record in use).
    int32_t construct_mail(MAIL_INFO* pMail, const MAIL_PARTY* pSender, const MAIL_PARTY* pReceivers,
                           int32_t iReceiverCount, const char* pszSubject, const char* pszPriority,
                           const char* pszBody, const char* pszCharset, int32_t iSenderCount);
    // Reads the files (regular, readable, path shorter than 260 bytes) into the mail: all of them or,
    // on -1, none. 0 with a count of 0.
    int32_t add_local_file(MAIL_INFO* pMail, const char* const* ppFiles, int32_t iCount);
    // Sends the mail, logging in with account and password when a password is given. send_mail uses
    // STARTTLS when the server offers it and requires it when a password would cross the network;
    // send_mail_SSL uses TLS from the start on port 465 and requires STARTTLS on any other port.
    // 0 sent, -1 failed with the reason in szError, or MAIL_SEND_NOT_KNOWN when the whole message went
    // out but its reply did not come (the server may have taken it; szError says so).
    int32_t send_mail(const char* pszServer, int32_t iPort, const char* pszAccount, const char* pszPassword,
                      MAIL_INFO* pMail);
    int32_t send_mail_SSL(const char* pszServer, int32_t iPort, const char* pszAccount,
                          const char* pszPassword, MAIL_INFO* pMail);
    // Frees the mail of the record and clears its token and attachments; nothing for a record without one.
    void release_attachment(MAIL_INFO* pMail);

#ifdef __cplusplus
} // extern "C"

#include <cstddef>

static_assert(sizeof(MAIL_PARTY) == 192);
static_assert(offsetof(MAIL_PARTY, szName) == 0);
static_assert(offsetof(MAIL_PARTY, szAddress) == 64);
static_assert(offsetof(MAIL_PARTY, szMailbox) == 128);

static_assert(sizeof(MAIL_ATTACHMENT) == 548);
static_assert(offsetof(MAIL_ATTACHMENT, iFree) == 0);
static_assert(offsetof(MAIL_ATTACHMENT, uSizeLow) == 4);
static_assert(offsetof(MAIL_ATTACHMENT, uSizeHigh) == 8);
static_assert(offsetof(MAIL_ATTACHMENT, szEncoding) == 12);
static_assert(offsetof(MAIL_ATTACHMENT, szPath) == 28);
static_assert(offsetof(MAIL_ATTACHMENT, szName) == 288);

static_assert(sizeof(MAIL_INFO) == 54592);
static_assert(offsetof(MAIL_INFO, struSender) == 0);
static_assert(offsetof(MAIL_INFO, struReceivers) == 192);
static_assert(offsetof(MAIL_INFO, iReceiverCount) == 768);
static_assert(offsetof(MAIL_INFO, uToken) == 772);
static_assert(offsetof(MAIL_INFO, szError) == 780);
static_assert(offsetof(MAIL_INFO, struAttachments) == 1040);
static_assert(offsetof(MAIL_INFO, iAttachmentCount) == 54196);
static_assert(offsetof(MAIL_INFO, auReserved2) == 54200);
static_assert(offsetof(MAIL_INFO, uReserved3) == 54588);
#endif
