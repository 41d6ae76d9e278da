#pragma once
// The rows of the ConfigPageRoundTrip test: a page's file of rows registers them at start-up,
//   const bool s_bGeneralRows = AddRoundTripRows({...});
// and the test runs every row (and a visit-only row of every page) through the dialog.

#include "support/DevcfgHarness.h"

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class CStreamConfig;

struct RoundTripRow
{
    std::string strName;
    int iPage = CDeviceConfig::ROW_STATUS;
    int iProfile = 196;                              // the device type of the world's device
    std::function<void(int id)> seed;                // blocks poked before the dialog opens
    std::function<void(CDeviceConfig& dialog)> edit; // empty: the page is only visited
    std::vector<std::string> vecSets;                // the journal's writes of the save (JournalSets)
    std::map<std::pair<uint32_t, int32_t>, std::vector<size_t>>
        mapChanged; // (get command, channel) -> offsets
    // Changes to the profile's device before it joins the world; empty: none.
    std::function<void(QuadrelSim::DeviceSetup&)> setup;
    // A row of the camera settings page instead of the dialog: the left button of its page, and the
    // operator's clicks on it, the save included. Its cameras sit on a world encoder of iProfile's
    // type (-1: the encoder's own), the first camera the page's.
    std::string strCameraPage;
    std::function<void(CStreamConfig& page)> editCamera;
    int iCameras = 1;
    // Checks of the world after the page is gone; empty: none.
    std::function<void(int id)> after;
    // Writes compared as sets in runs of this length (a save whose jobs run side by side); 0: in order.
    size_t uAnyOrderRun = 0;

    bool IsCameraRow() const { return !strCameraPage.empty(); }
};

inline void PrintTo(const RoundTripRow& row, std::ostream* pStream)
{
    *pStream << row.strName;
}

// The rows of one kind that files of rows register at start-up, before the tests are listed.
template <class Row> std::vector<Row>& RegisteredRows()
{
    static std::vector<Row> s_vecRows;
    return s_vecRows;
}

template <class Row> bool RegisterRows(std::vector<Row> vecRows)
{
    for (Row& row : vecRows)
        RegisteredRows<Row>().push_back(std::move(row));
    return true;
}

inline std::vector<RoundTripRow>& RoundTripRows()
{
    return RegisteredRows<RoundTripRow>();
}

inline bool AddRoundTripRows(std::vector<RoundTripRow> vecRows)
{
    return RegisterRows(std::move(vecRows));
}

// (get command, channel) of a stored block.
using RoundTripBlockKey = std::pair<uint32_t, int32_t>;
using RoundTripBlocks = std::map<RoundTripBlockKey, std::vector<uint8_t>>;

// Every block the device stores that a get can read, on the given channels.
inline RoundTripBlocks RoundTripSnapshot(int id, std::initializer_list<int32_t> channels = {0, 1})
{
    RoundTripBlocks blocks;
    for (const uint32_t nCommand : QuadrelSim::ConfigGetCommands())
    {
        // Blocks of the whole device answer every channel: a channel counts only when it differs.
        std::vector<uint8_t> vecDevice;
        QuadrelSim::PeekConfig(id, nCommand, -1, &vecDevice);
        blocks[{nCommand, -1}] = vecDevice;
        for (const int32_t iChannel : channels)
        {
            std::vector<uint8_t> vecBytes;
            if (QuadrelSim::PeekConfig(id, nCommand, iChannel, &vecBytes) && vecBytes != vecDevice)
                blocks[{nCommand, iChannel}] = vecBytes;
        }
    }
    return blocks;
}

// The dialog fixture's helpers, for the camera page's rows too.
struct CRoundTripAccess : CDevcfgFixture
{
    using CDevcfgFixture::Argument;
    using CDevcfgFixture::ChangedOffsets;
    using CDevcfgFixture::JournalSets;
};

inline std::map<RoundTripBlockKey, std::vector<size_t>> RoundTripChanges(const RoundTripBlocks& before,
                                                                         const RoundTripBlocks& after)
{
    std::map<RoundTripBlockKey, std::vector<size_t>> mapChanged;
    for (const auto& [key, vecBytes] : after)
    {
        const auto it = before.find(key);
        const std::vector<size_t> vecOffsets = CRoundTripAccess::ChangedOffsets(
            it != before.end() ? it->second : std::vector<uint8_t>(), vecBytes);
        if (!vecOffsets.empty())
            mapChanged[key] = vecOffsets;
    }
    return mapChanged;
}
