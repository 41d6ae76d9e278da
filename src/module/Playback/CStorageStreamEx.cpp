/*
 * Adds resuming to the plain file writer by means of a Parsix analyser that exists while the join
 * is still being sought. StartStorage feeds it the head and the last part of the stored file to
 * learn the last stamp; InputData then passes new data through it until a packet with a higher
 * stamp appears, writes from there and closes it. From then on, and for files that need no join,
 * data goes straight to the base class.
 */
#include "CStorageStreamEx.h"

#include "Log/LogService.h"

#include <parsix/Parsix.h>

#include <vector>

namespace Vexmira
{

namespace
{
constexpr uint32_t HEAD_LENGTH = 40;
constexpr uint32_t TAIL_WINDOW = 1024 * 1024; // the end of the file that is looked at

bool IsSkipped(uint32_t uiType)
{
    return uiType == 0 || uiType == 10; // padding and index packets
}
} // namespace

CStorageStreamEx::~CStorageStreamEx()
{
    CloseAnalyser();
}

void CStorageStreamEx::CloseAnalyser()
{
    if (m_iParsix != -1)
    {
        ParsixClose(m_iParsix);
        m_iParsix = -1;
    }
}

bool CStorageStreamEx::StartStorage(const std::string& strPath, bool bAppend)
{
    if (!bAppend)
    {
        CloseAnalyser();
        return CStorageStream::StartStorage(strPath);
    }
    CloseAnalyser();
    CloseFile();
    if (!OpenFile(strPath, KOLT_FILE_READ | KOLT_FILE_WRITE | KOLT_FILE_CREATE | KOLT_FILE_APPEND,
                  "CStorageStreamEx::StartStorage"))
        return false;
    KOLT_FILE_STAT stat{};
    if (KOLT_FileStat(m_iFile, &stat) != 0)
    {
        VX_LOG(LOG_ERR, "[qe][CStorageStreamEx::StartStorage]Filed to KOLT_FileStat, Kolt error code: [%d].",
               KOLT_GetLastError());
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 17);
        CloseFile();
        return false;
    }
    if (KOLT_FileSeek(m_iFile, 0, KOLT_SEEK_SET, nullptr) != 0)
        VX_LOG(LOG_ERR, "[qe][CStorageStreamEx::StartStorage]Filed to KOLT_FileSeek, Kolt error code: [%d].",
               KOLT_GetLastError());
    uint8_t head[HEAD_LENGTH];
    uint32_t uiRead = 0;
    m_uiLastStamp = 0;
    m_bHasLast = false;
    // A file that is empty or shorter than the 40-byte head gets no analyser, so everything that
    // comes in is appended.
    if (stat.size > 0 && KOLT_ReadFile(m_iFile, head, HEAD_LENGTH, &uiRead) == 0 && uiRead == HEAD_LENGTH)
    {
        m_iParsix = ParsixGetSafeHandle();
        if (m_iParsix == -1)
        {
            VX_LOG(LOG_ERR, "[qe][CStorageStreamEx::StartStorage]Filed to ParsixGetSafeHandle");
            CloseFile();
            return false;
        }
        if (ParsixOpenStreamEx(m_iParsix, head) != PARSIX_OK)
            VX_LOG(LOG_ERR, "[qe][CStorageStreamEx::StartStorage]Filed to ParsixOpenStreamEx");
        // With 5 MiB stored, reading starts at 4 MiB; a file of 1 MiB or less is read from its
        // start.
        const int64_t from = stat.size > TAIL_WINDOW ? static_cast<int64_t>(stat.size - TAIL_WINDOW) : 0;
        KOLT_FileSeek(m_iFile, from, KOLT_SEEK_SET, nullptr);
        std::vector<uint8_t> tail(TAIL_WINDOW);
        if (KOLT_ReadFile(m_iFile, tail.data(), TAIL_WINDOW, &uiRead) != 0)
            VX_LOG(LOG_ERR,
                   "[qe][CStorageStreamEx::StartStorage]Filed to KOLT_ReadFile, Kolt error code: [%d].",
                   KOLT_GetLastError());
        else if (ParsixInputData(m_iParsix, tail.data(), uiRead) != PARSIX_OK)
            VX_LOG(LOG_ERR, "[qe][CStorageStreamEx::StartStorage]Filed to ParsixInputData");
        PARSIX_PACKET packet;
        // Draining the analyser leaves the stamp of the last packet that is not skipped in
        // m_uiLastStamp; without one, m_bHasLast stays false and the first such new packet is
        // accepted.
        while (ParsixGetPacketEx(m_iParsix, &packet) == PARSIX_OK)
            if (!IsSkipped(packet.type))
            {
                m_uiLastStamp = packet.stamp;
                m_bHasLast = true;
            }
    }
    m_strPath = strPath;
    m_uiWritten = static_cast<uint32_t>(stat.size);
    return true;
}

bool CStorageStreamEx::StopStorage(const std::string& strFinalName)
{
    CloseAnalyser();
    return CStorageStream::StopStorage(strFinalName);
}

// Returns 0 while the join is still being sought, so the caller can count stored bytes and not
// received ones.
uint32_t CStorageStreamEx::InputData(const uint8_t* pData, uint32_t uiLength)
{
    if (m_iParsix == -1)
    {
        CStorageStream::InputData(pData, uiLength);
        return uiLength;
    }
    if (ParsixInputData(m_iParsix, pData, uiLength) != PARSIX_OK)
        return 0;
    PARSIX_PACKET packet;
    // With 5000 as the last stamp, packets at 4960 and 5000 are passed over and one at 5040 ends
    // the search.
    while (ParsixGetPacketEx(m_iParsix, &packet) == PARSIX_OK)
    {
        // A packet stamped like the last one stored is that one again: stamps go on strictly rising.
        if (IsSkipped(packet.type) || (m_bHasLast && packet.stamp <= m_uiLastStamp))
            continue;
        const uint8_t* pTail = nullptr;
        uint32_t uiTail = 0;
        if (ParsixGetTail(m_iParsix, &pTail, &uiTail) != PARSIX_OK)
            return 0;
        // The tail lives in the analyser: write it before the analyser goes.
        CStorageStream::InputData(pTail, uiTail);
        // Closing it switches the next call to the direct path above.
        CloseAnalyser();
        return uiTail;
    }
    return 0;
}

} // namespace Vexmira
