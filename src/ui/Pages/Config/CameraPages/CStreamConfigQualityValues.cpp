// The Quality page's value conversions, named by the settings page for its callers.
#include "CStreamConfig.h"

// Matches by substring without regard to case, and the first hit wins, so the order matters: QCIF
// stands before CIF, which it contains, and QQVGA before QVGA before VGA. For "4cif" with bPal
// false the result is 4CIF(704*480); a name that matches no rule comes back unchanged.
QString CStreamConfig::ResolutionName(const QString& strName, bool bPal)
{
    const QString strUpper = strName.toUpper();
    const struct
    {
        const char* pPattern;
        const char* pPal;
        const char* pNtsc;
    } RULES[] = {{"DCIF", "DCIF(528*384)", "DCIF(528*320)"},
                 {"QCIF", "QCIF(176*144)", "QCIF(176*120)"},
                 {"4CIF", "4CIF(704*576)", "4CIF(704*480)"},
                 {"2CIF", "2CIF(704*288)", "2CIF(704*240)"},
                 {"WD1", "WD1(960*576)", "WD1(960*480)"},
                 {"CIF", "CIF(352*288)", "CIF(352*240)"},
                 {"QQVGA", "QQVGA(160*120)", "QQVGA(160*120)"},
                 {"QVGA", "QVGA(320*240)", "QVGA(320*240)"},
                 {"UXGA", "UXGA(1600*1200)", "UXGA(1600*1200)"},
                 {"SVGA", "SVGA(800*600)", "SVGA(800*600)"},
                 {"720", "HD720p(1280*720)", "HD720p(1280*720)"},
                 {"720P", "720p(1280*720)", "720p(1280*720)"},
                 {"XVGA", "XVGA(1280*960)", "XVGA(1280*960)"},
                 {"900", "HD900p(1600*912)", "HD900p(1600*912)"},
                 {"HD900", "HD900(1600*912)", "HD900(1600*912)"},
                 {"SXGAP", "SXGAp(1280*1024)", "SXGAp(1280*1024)"},
                 {"1080I", "HD1080i(1920*1080)", "HD1080i(1920*1080)"},
                 {"1080", "HD1080p(1920*1080)", "HD1080p(1920*1080)"},
                 {"SXGA", "SXGA(1280*1024)", "SXGA(1280*1024)"},
                 {"XGA", "XGA(1024*768)", "XGA(1024*768)"},
                 {"VGA", "VGA(640*480)", "VGA(640*480)"}};
    for (const auto& rule : RULES)
    {
        if (strUpper.contains(QLatin1String(rule.pPattern)))
        {
            return QString::fromLatin1(bPal ? rule.pPal : rule.pNtsc);
        }
    }
    return strName;
}

uint32_t CStreamConfig::BitrateToKbps(uint32_t nCode)
{
    // With the top bit set, the other 31 bits hold the rate itself and the shift divides it by
    // 1024: 0x80200000 gives 2048.
    if ((nCode & 0x80000000u) != 0)
    {
        return (nCode & 0x7FFFFFFFu) >> 10;
    }
    static const uint32_t KBPS[] = {16,   32,   48,   64,   80,   96,   128,  160,  192,  224,
                                    256,  320,  384,  448,  512,  640,  768,  896,  1024, 1280,
                                    1536, 1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192};
    // Codes count from 1, so 1 gives 16 and 23 gives 2048; 0 and codes above 30 give 0 instead of
    // reading outside the table.
    return nCode >= 1 && nCode <= 30 ? KBPS[nCode - 1] : 0;
}

int CStreamConfig::RankToQuality(int iRank)
{
    // Ranks 1, 2 and 3 give 5, 3 and 1; any other rank falls to 2, a value that no named rank
    // yields.
    switch (iRank)
    {
    case 1:
        return 5;
    case 2:
        return 3;
    case 3:
        return 1;
    default:
        return 2;
    }
}
