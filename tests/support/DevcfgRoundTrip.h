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
};

inline void PrintTo(const RoundTripRow& row, std::ostream* pStream)
{
    *pStream << row.strName;
}

inline std::vector<RoundTripRow>& RoundTripRows()
{
    static std::vector<RoundTripRow> s_vecRows;
    return s_vecRows;
}

inline bool AddRoundTripRows(std::vector<RoundTripRow> vecRows)
{
    for (RoundTripRow& row : vecRows)
        RoundTripRows().push_back(std::move(row));
    return true;
}
