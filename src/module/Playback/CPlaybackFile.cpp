/*
 * Builds copies of recordings over a new time range, finds where a time falls in a list, and
 * estimates how many bytes a range holds. Each copy is a bare new object that its caller must take
 * over. The list functions use raw times, so the 30 s margins of events and labels don't count.
 * They rely on start order: the lookup takes the first file that ends late enough, and the
 * estimate stops at the first that starts too late.
 */
#include "CPlaybackFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Vexmira
{

CPlaybackFile* CSimplePlaybackFile::Clone(int64_t i64Start, int64_t i64End) const
{
    return new CSimplePlaybackFile(m_strName, m_uiSize, i64Start, CloneEnd(i64End));
}

CPlaybackFile* CDVRContinuousFile::Clone(int64_t i64Start, int64_t i64End) const
{
    return new CDVRContinuousFile(m_strName, m_uiSize, i64Start, CloneEnd(i64End), m_iLockState,
                                  m_bHasCardNumber);
}

int64_t CDVREventFile::GetStartTime() const
{
    // -1 means no explicit start. An event at 1000 then plays from 970, while an explicit start is
    // used as it is, without the margin.
    return m_i64ExplicitStart != -1 ? m_i64ExplicitStart : m_i64Start - 30;
}

CPlaybackFile* CDVREventFile::Clone(int64_t i64Start, int64_t i64End) const
{
    return new CDVREventFile(i64Start, CloneEnd(i64End));
}

CPlaybackFile* CDVRLabelFile::Clone(int64_t i64Start, int64_t) const
{
    // The end is ignored because the constructor sets it to one second after the mark.
    return new CDVRLabelFile(m_strName, m_strLabelId, i64Start);
}

CNASContinuousFile::CNASContinuousFile(std::string strName, uint32_t uiSize, std::string strNasPath,
                                       int64_t i64Start, int64_t i64End, int iLockState, bool bHasCardNumber)
    : CPlaybackFile(std::move(strName), uiSize, i64Start, i64End), m_strNasPath(std::move(strNasPath)),
      m_iLockState(iLockState), m_bHasCardNumber(bHasCardNumber)
{
    // Reads m_strName because strName has been moved from. A name "ch0312" gives disk 3.
    if (m_strName.size() >= 4 && std::isdigit(static_cast<unsigned char>(m_strName[2])) &&
        std::isdigit(static_cast<unsigned char>(m_strName[3])))
        m_iDiskNumber = (m_strName[2] - '0') * 10 + (m_strName[3] - '0');
}

CPlaybackFile* CNASContinuousFile::Clone(int64_t i64Start, int64_t i64End) const
{
    return new CNASContinuousFile(m_strName, m_uiSize, m_strNasPath, i64Start, CloneEnd(i64End), m_iLockState,
                                  m_bHasCardNumber);
}

CPlaybackFile* CNVRContinuousFile::Clone(int64_t i64Start, int64_t i64End) const
{
    return new CNVRContinuousFile(m_strName, m_uiSize, i64Start, CloneEnd(i64End), m_iLockState,
                                  m_bHasCardNumber, m_bPCNVR);
}

CPlaybackFile* CDVRSmartFile::Clone(int64_t i64Start, int64_t i64End) const
{
    return new CDVRSmartFile(i64Start, CloneEnd(i64End));
}

std::string FixedNameToString(const char* pField, size_t width)
{
    return std::string(pField, strnlen(pField, width));
}

bool Contains(const CPlaybackFile& file, int64_t t)
{
    return file.GetRawStartTime() <= t && t <= file.GetRawEndTime();
}

std::pair<int, int64_t> LocateFile(const PlaybackFileList& files, int64_t t)
{
    return LocateFile(files, 0, static_cast<int>(files.size()), t);
}

std::pair<int, int64_t> LocateFile(const PlaybackFileList& files, int first, int last, int64_t t)
{
    last = std::min(last, static_cast<int>(files.size()));
    for (int i = std::max(first, 0); i < last; ++i)
    {
        const CPlaybackFile* file = files[static_cast<size_t>(i)].get();
        // A file ending exactly at t is passed over: with 100-200 and 200-300, t = 200 gives the
        // second file.
        if (!file || file->GetRawEndTime() <= t)
            continue;
        return {i, Contains(*file, t) ? t : file->GetRawStartTime()};
    }
    return {-1, -1};
}

bool LessByStart(const PlaybackFilePtr& a, const PlaybackFilePtr& b)
{
    // Both pointers are dereferenced, so null entries must be gone before sorting.
    return a->GetRawStartTime() < b->GetRawStartTime();
}

namespace
{

// size x part / whole, rounded to the nearest byte.
uint64_t Share(uint32_t size, int64_t part, int64_t whole)
{
    if (whole <= 0 || part <= 0)
        return 0;
    return static_cast<uint64_t>(
        static_cast<double>(size) * static_cast<double>(part) / static_cast<double>(whole) + 0.5);
}

} // namespace

uint64_t EstimateBytes(const PlaybackFileList& files, int64_t i64Start, int64_t i64End)
{
    uint64_t total = 0;
    int64_t lower = i64Start;
    for (const PlaybackFilePtr& p : files)
    {
        if (!p)
            continue;
        const int64_t fs = p->GetRawStartTime();
        const int64_t fe = p->GetRawEndTime();
        // Both end seconds count: 0 to 99 is 100 s. With 1000 bytes, the range 50 to 79 takes 30
        // of them, so 300 bytes.
        const int64_t whole = fe - fs + 1;
        if (fs < lower)
        {
            if (fe <= lower)
                continue;
            if (fe >= i64End)
                return total + Share(p->GetSize(), i64End - lower + 1, whole);
            total += Share(p->GetSize(), fe - lower + 1, whole);
            // Moving the lower bound to this end keeps an overlapping next file from being counted
            // again from its own start.
            lower = fe;
            continue;
        }
        if (fs >= i64End)
            break;
        if (fe < i64End)
        {
            total += p->GetSize();
            lower = fe;
            continue;
        }
        return total + Share(p->GetSize(), i64End - fs + 1, whole);
    }
    return total;
}

} // namespace Vexmira
