/*
 * Runs each registered camera row as one parameterised test. The rows are picked out of the shared
 * registry; each one seeds a world, edits a real page through its own callback, and is then judged
 * twice: by the writes in the journal and by the bytes that differ between two snapshots of the
 * device. Leaving the page must raise no question, and the row's last check runs once the page is
 * gone.
 */
#pragma once
// The ConfigPageRoundTrip test over the camera rows a test program registered (CameraRoundTrip.h).
#include "CameraRoundTrip.h"

#include <algorithm>

namespace CameraRoundTrip
{

inline std::vector<RoundTripRow> CameraRows()
{
    std::vector<RoundTripRow> vecRows;
    for (const RoundTripRow& row : RoundTripRows())
        if (row.IsCameraRow())
            vecRows.push_back(row);
    return vecRows;
}

class ConfigPageRoundTrip : public CLiveWorldFixture, public ::testing::WithParamInterface<RoundTripRow>
{
protected:
    void TearDown() override
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }
};

TEST_P(ConfigPageRoundTrip, SavesExactlyTheEditsAndThenNothing)
{
    const RoundTripRow& row = GetParam();
    int id = -1;
    const auto cameras = Cameras("192.0.2.120", row.iCameras, &id, row.iProfile);
    // The seed comes before the snapshot, so seeded bytes belong to the baseline and never count
    // as the page's changes.
    if (row.seed)
        row.seed(id);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    const RoundTripBlocks before = RoundTripSnapshot(id, {1, 2, 3});
    std::vector<std::string> vecSets{"not edited"};
    {
        CStreamConfig page;
        page.resize(1003, 706);
        page.show();
        page.OnPageOpen();
        ASSERT_EQ(page.SelectedStream(), cameras[0]);
        auto* pButton = page.findChild<QToolButton*>(QString::fromStdString(row.strCameraPage));
        ASSERT_NE(pButton, nullptr);
        QTest::mouseClick(pButton, Qt::LeftButton);
        // Opening and switching have made their calls by now; from here the journal holds the
        // edit's calls only.
        QuadrelSim::ClearJournal();
        if (row.editCamera)
            row.editCamera(page);
        // Taken before CanClose, so a write made on leaving would be absent here and show only in
        // the snapshot comparison.
        vecSets = CameraSets();
        CQuestionAnswerer answerer;
        EXPECT_TRUE(page.CanClose());
        EXPECT_TRUE(answerer.Asked().isEmpty()) << answerer.Asked().join("; ").toStdString();
    }
    std::vector<std::string> vecExpected = row.vecSets;
    for (std::vector<std::string>* pSets : {&vecSets, &vecExpected})
    {
        // Sorts both lists in blocks of uAnyOrderRun. With 4 and eight writes, entries 0 to 3 and
        // 4 to 7 are sorted apart: order within one save is free, but a write may not move to the
        // other save. 0 keeps the order strict, and testing it in the condition also stops a loop
        // that would never advance.
        for (size_t i = 0; row.uAnyOrderRun > 0 && i < pSets->size(); i += row.uAnyOrderRun)
            std::sort(pSets->begin() + static_cast<std::ptrdiff_t>(i),
                      pSets->begin() +
                          static_cast<std::ptrdiff_t>(std::min(pSets->size(), i + row.uAnyOrderRun)));
    }
    EXPECT_EQ(vecSets, vecExpected);
    EXPECT_EQ(RoundTripChanges(before, RoundTripSnapshot(id, {1, 2, 3})), row.mapChanged);
    // The page was destroyed at the end of the block above, so calls its destructor makes are
    // already counted here.
    if (row.after)
        row.after(id);
}

INSTANTIATE_TEST_SUITE_P(CameraPages, ConfigPageRoundTrip, ::testing::ValuesIn(CameraRows()),
                         [](const ::testing::TestParamInfo<RoundTripRow>& info)
                         {
                             std::string strName;
                             // Test names may hold only letters, digits and underscores, so
                             // "camera visit quality" becomes "camera_visit_quality". Rows whose
                             // names differ only in punctuation would collide.
                             for (const char c : info.param.strName)
                                 strName += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return strName;
                         });

} // namespace CameraRoundTrip
