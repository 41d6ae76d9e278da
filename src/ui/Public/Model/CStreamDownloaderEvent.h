#pragma once

#include "DataProcess/CClipFileDataProcess.h"
#include "Public/CustomEventTypes.h"

#include <QEvent>
#include <QMetaType>

#include <cstdint>

namespace Vexmira
{
class CStreamDownloader;
}

// A downloader's code, the file it stored last and its two list positions (-1 for none).
class CStreamDownloaderEvent : public QEvent
{
public:
    CStreamDownloaderEvent() : QEvent(VxEvent::ModuleEvent) {}
    // Read now, on the notifying thread; a null downloader gives the default carrier.
    explicit CStreamDownloaderEvent(Vexmira::CStreamDownloader* pDownloader);
    // A carrier made by hand: the code and the two list positions.
    CStreamDownloaderEvent(int32_t iEvent, int32_t iDownloading, int32_t iDownloaded)
        : QEvent(VxEvent::ModuleEvent), m_iEvent(iEvent), m_iDownloading(iDownloading),
          m_iDownloaded(iDownloaded)
    {
    }
    CStreamDownloaderEvent(const CStreamDownloaderEvent& other)
        : QEvent(other), m_iEvent(other.m_iEvent), m_struFile(other.m_struFile),
          m_iDownloading(other.m_iDownloading), m_iDownloaded(other.m_iDownloaded),
          m_u64Error(other.m_u64Error)
    {
    }
    CStreamDownloaderEvent& operator=(const CStreamDownloaderEvent& other)
    {
        QEvent::operator=(other);
        m_iEvent = other.m_iEvent;
        m_struFile = other.m_struFile;
        m_iDownloading = other.m_iDownloading;
        m_iDownloaded = other.m_iDownloaded;
        m_u64Error = other.m_u64Error;
        return *this;
    }
    ~CStreamDownloaderEvent() override = default;

    int32_t GetEventType() const { return m_iEvent; }
    const Vexmira::CLIPFILE_DATA& GetDownloadFile() const { return m_struFile; }
    int32_t GetDownloadingIndex() const { return m_iDownloading; }
    int32_t GetDownloadedIndex() const { return m_iDownloaded; }
    // The downloader's last error as the notification left it (why a download broke off).
    uint64_t GetErrorCode() const { return m_u64Error; }

private:
    int32_t m_iEvent = 0;
    Vexmira::CLIPFILE_DATA m_struFile;
    int32_t m_iDownloading = -1;
    int32_t m_iDownloaded = -1;
    uint64_t m_u64Error = 0;
};

Q_DECLARE_METATYPE(CStreamDownloaderEvent)
