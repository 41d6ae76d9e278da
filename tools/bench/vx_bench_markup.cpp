// Parses and reads generated documents with the markup engine and with pugixml, side by side in one
// run, and prints the time of each and their ratio. Both readers must return the same bytes.
//
// Usage: vx_bench_markup [--seconds S] [--big-mb M]
#include "Public/Markup/CXmlMarkup.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

using Vexmira::CXmlMarkup;

namespace
{

using Clock = std::chrono::steady_clock;

// What a reader returned, folded into one value so the two readers can be compared. Timed rounds
// only count, so the comparison costs them nothing.
struct Digest
{
    bool bHash = false;
    uint64_t nHash = 1469598103934665603ULL;
    uint64_t nBytes = 0;
    uint64_t nElements = 0;

    void Add(const char* p, size_t n)
    {
        nBytes += n;
        if (!bHash)
            return;
        for (size_t i = 0; i < n; ++i)
            nHash = (nHash ^ static_cast<unsigned char>(p[i])) * 1099511628211ULL;
        nHash = (nHash ^ 0xFF) * 1099511628211ULL;
    }
    void Add(const std::string& str) { Add(str.data(), str.size()); }
    bool operator==(const Digest& other) const
    {
        return nHash == other.nHash && nBytes == other.nBytes && nElements == other.nElements;
    }
};

// Deterministic numbers, so every run reads the same documents.
class Random
{
public:
    explicit Random(uint32_t nSeed) : m_nState(nSeed) {}
    uint32_t Next(uint32_t nBound)
    {
        m_nState = m_nState * 1664525u + 1013904223u;
        return (m_nState >> 8) % nBound;
    }

private:
    uint32_t m_nState;
};

// A device configuration answer: a few hundred elements, attributes on most, escaped text, a comment.
std::string SmallConfigDocument(int nIndex)
{
    Random random(static_cast<uint32_t>(nIndex) * 7919u + 17u);
    static const char* const s_arrCodecs[] = {"H.264", "H.265", "MJPEG"};
    std::string strDoc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config version=\"2.1\" device=\"DS-" +
                         std::to_string(1000 + nIndex) + "\">\n";
    strDoc += "  <!-- generated for the benchmark -->\n";
    strDoc += "  <Device id=\"" + std::to_string(nIndex) + "\" ip=\"192.0.2." + std::to_string(10 + nIndex) +
              "\" port=\"8000\" type=\"NVR\" online=\"1\">\n";
    strDoc += "    <Name>Recorder " + std::to_string(nIndex) + " &amp; storage</Name>\n";
    strDoc += "    <Serial>SN" + std::to_string(random.Next(1000000000)) + "</Serial>\n";
    const int nChannels = 8 + nIndex * 2;
    strDoc += "    <Channels count=\"" + std::to_string(nChannels) + "\">\n";
    for (int i = 1; i <= nChannels; ++i)
    {
        const std::string strNo = std::to_string(i);
        strDoc += "      <Channel no=\"" + strNo + "\" name=\"Camera " + strNo + "\" enable=\"" +
                  std::to_string(random.Next(2)) + "\" ptz=\"" + (random.Next(3) ? "0" : "1") + "\">\n";
        strDoc += "        <Stream type=\"main\" codec=\"" + std::string(s_arrCodecs[random.Next(3)]) +
                  "\" width=\"1920\" height=\"1080\" fps=\"25\" bitrate=\"" +
                  std::to_string(1024 + random.Next(8) * 512) + "\" gop=\"50\"/>\n";
        strDoc += "        <Stream type=\"sub\" codec=\"H.264\" width=\"704\" height=\"576\" fps=\"15\" "
                  "bitrate=\"512\" gop=\"30\"/>\n";
        strDoc += "        <Osd x=\"" + std::to_string(random.Next(64)) + "\" y=\"" +
                  std::to_string(random.Next(64)) + "\">Gate " + strNo + " &lt;north&gt;</Osd>\n";
        strDoc += "        <Motion sensitivity=\"" + std::to_string(random.Next(100)) +
                  "\"><Area>0,0,22,18</Area></Motion>\n";
        strDoc += "      </Channel>\n";
    }
    strDoc += "    </Channels>\n    <Disks>\n";
    for (int i = 1; i <= 4; ++i)
        strDoc += "      <Disk no=\"" + std::to_string(i) + "\" capacity=\"" +
                  std::to_string(2000000 + random.Next(4000000)) + "\" free=\"" +
                  std::to_string(random.Next(2000000)) + "\" state=\"normal\"/>\n";
    strDoc +=
        "    </Disks>\n    <Note><![CDATA[firmware <V4.1> build 2023]]></Note>\n  </Device>\n</Config>\n";
    return strDoc;
}

// A large log export: records of a few elements each, until the size is reached.
std::string BigDocument(size_t nBytes)
{
    Random random(4242u);
    static const char* const s_arrTypes[] = {"motion", "video-loss", "disk-full", "login", "tamper"};
    std::string strDoc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Logs site=\"Main\">\n";
    strDoc.reserve(nBytes + 4096);
    for (uint32_t nId = 1; strDoc.size() < nBytes; ++nId)
    {
        strDoc += "  <Record id=\"" + std::to_string(nId) + "\" time=\"2024-03-0" +
                  std::to_string(1 + nId % 9) + " 12:" + std::to_string(10 + random.Next(50)) +
                  ":00\" type=\"" + s_arrTypes[random.Next(5)] + "\" user=\"admin\">\n";
        strDoc += "    <Camera channel=\"" + std::to_string(random.Next(64)) + "\">Camera " +
                  std::to_string(random.Next(4000)) + "</Camera>\n";
        strDoc += "    <Text>Alarm &quot;" + std::to_string(nId) + "&quot; raised &amp; cleared</Text>\n";
        strDoc += "    <Level>" + std::to_string(random.Next(5)) + "</Level>\n  </Record>\n";
    }
    strDoc += "</Logs>\n";
    return strDoc;
}

// Every element in document order: its name, every attribute, and the text of a leaf.
void ReadLevel(CXmlMarkup& xml, Digest& digest)
{
    std::string strName;
    std::string strValue;
    while (xml.FindElement())
    {
        ++digest.nElements;
        digest.Add(xml.GetTagName());
        for (int32_t i = 0; xml.GetNthAttribute(i, strName, strValue); ++i)
        {
            digest.Add(strName);
            digest.Add(strValue);
        }
        digest.Add(xml.GetData());
        if (xml.EnterElement())
        {
            ReadLevel(xml, digest);
            xml.LeaveElement();
        }
    }
}

void ReadWithMarkup(const std::string& strDoc, Digest& digest)
{
    CXmlMarkup xml(strDoc);
    ReadLevel(xml, digest);
}

void ReadLevel(const pugi::xml_node& parent, Digest& digest)
{
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling())
    {
        if (node.type() != pugi::node_element)
            continue;
        ++digest.nElements;
        digest.Add(std::string(node.name()));
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute())
        {
            digest.Add(std::string(attribute.name()));
            digest.Add(std::string(attribute.value()));
        }
        // The text of an element without child elements, as the markup engine reads it.
        bool bLeaf = true;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            bLeaf = bLeaf && child.type() != pugi::node_element;
        digest.Add(bLeaf ? std::string(node.child_value()) : std::string());
        ReadLevel(node, digest);
    }
}

void ReadWithPugixml(const std::string& strDoc, Digest& digest)
{
    pugi::xml_document doc;
    doc.load_buffer(strDoc.data(), strDoc.size(), pugi::parse_default, pugi::encoding_utf8);
    ReadLevel(doc, digest);
}

double Median(std::vector<double> vec)
{
    std::sort(vec.begin(), vec.end());
    return vec.empty() ? 0 : vec[vec.size() / 2];
}

struct Figures
{
    double dMarkupMs;
    double dPugiMs;
    bool bSame;
};

// Alternates the two readers round by round for about the given time and takes medians.
Figures Compare(const std::vector<std::string>& vecDocs, double dSeconds)
{
    const auto fnRound = [&vecDocs](void (*pRead)(const std::string&, Digest&), Digest& digest)
    {
        const Clock::time_point start = Clock::now();
        for (const std::string& strDoc : vecDocs)
            pRead(strDoc, digest);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<double> vecMarkup;
    std::vector<double> vecPugi;
    Digest digestMarkup;
    Digest digestPugi;
    digestMarkup.bHash = digestPugi.bHash = true;
    fnRound(ReadWithMarkup, digestMarkup);
    fnRound(ReadWithPugixml, digestPugi);
    const bool bSame = digestMarkup == digestPugi;
    for (int i = 0; i < 2; ++i)
    {
        Digest digest;
        fnRound(ReadWithMarkup, digest);
        fnRound(ReadWithPugixml, digest);
    }
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dSeconds));
    do
    {
        Digest digest;
        vecMarkup.push_back(fnRound(ReadWithMarkup, digest));
        vecPugi.push_back(fnRound(ReadWithPugixml, digest));
    } while (Clock::now() < until || vecMarkup.size() < 5);
    return {Median(vecMarkup), Median(vecPugi), bSame};
}

void Print(const char* pWhat, const Figures& figures)
{
    std::printf("%-34s markup %9.3f ms  pugixml %9.3f ms  ratio %5.2f%s\n", pWhat, figures.dMarkupMs,
                figures.dPugiMs, figures.dPugiMs > 0 ? figures.dMarkupMs / figures.dPugiMs : 0.0,
                figures.bSame ? "" : "  (READERS DIFFER)");
}

} // namespace

int main(int argc, char** argv)
{
    // Freed memory stays in the process: first touches of fresh pages cost more than the parsing on
    // some machines, and would be counted against whichever reader happens to allocate them.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    double dSeconds = 3;
    double dBigMb = 5;
    for (int i = 1; i < argc; i += 2)
    {
        if (i + 1 < argc && !std::strcmp(argv[i], "--seconds"))
            dSeconds = std::atof(argv[i + 1]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--big-mb"))
            dBigMb = std::atof(argv[i + 1]);
        else
        {
            std::fprintf(stderr, "usage: %s [--seconds S] [--big-mb M]\n", argv[0]);
            return 2;
        }
    }
    std::vector<std::string> vecSmall;
    size_t nSmallBytes = 0;
    for (int i = 0; i < 10; ++i)
    {
        vecSmall.push_back(SmallConfigDocument(i));
        nSmallBytes += vecSmall.back().size();
    }
    const std::vector<std::string> vecBig = {BigDocument(static_cast<size_t>(dBigMb * 1024 * 1024))};

    char szSmall[64];
    char szBig[64];
    std::snprintf(szSmall, sizeof(szSmall), "10 config documents (%zu KB)", nSmallBytes / 1024);
    std::snprintf(szBig, sizeof(szBig), "one document (%.1f MB)", vecBig[0].size() / 1048576.0);
    const Figures small = Compare(vecSmall, dSeconds / 2);
    const Figures big = Compare(vecBig, dSeconds / 2);
    std::printf("parse and read every element, attribute and text; medians per round\n");
    Print(szSmall, small);
    Print(szBig, big);
    // Different bytes mean one of the readers is wrong, which no timing excuses.
    return small.bSame && big.bSame ? 0 : 1;
}
