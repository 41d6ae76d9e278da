/*
 * Judges hand-made soak runs and checks the verdicts that come back. QuietRun builds the samples
 * of a run without faults, a case then alters a few figures in it, Judge turns the samples into
 * verdicts, and Find picks out the one of interest by its measure's name. The table test looks
 * only at the verdict its case names, so a change may upset other measures unnoticed. The
 * remaining tests cover short runs, the way the program ended, and runs that are over before the
 * warm-up is. Apart from the samples, Judge is given the warm-up in seconds, whether the run
 * ended, the exit code and the number of dialogs.
 */
#include "soak/SoakVerdicts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace VxSoak;

namespace
{

// A quiet hour after a 5-minute warm-up: a sample every 10 s, flat figures with a little noise, frames
// shown, the alarms all in the panel and the log at the end.
std::vector<Sample> QuietRun(double dMinutes = 65.0)
{
    std::vector<Sample> samples;
    // Counting starts at 1, so samples[i - 1] carries real_s = i * 10. The default 65 minutes give
    // 390 samples, the last at 3900 s. The cases that reach a sample by its time rely on this
    // spacing.
    for (int i = 1; i * 10 <= dMinutes * 60; ++i)
    {
        Sample sample;
        sample["real_s"] = i * 10;
        // The noise repeats every five samples and spans 0 to 2800 kB, so it has no trend of its
        // own.
        sample["rss_kb"] = 300 * 1024 + (i % 5) * 700; // +- a few hundred kB of noise
        sample["threads"] = 90 + i % 3;
        sample["fds"] = 60;
        sample["stall_cpu_ms"] = 20;
        // Frames, stalls and the showing windows are figures of the single sample; the alarm,
        // mail, download and round counts are running totals. That is why cases alter the former
        // in the middle of a run and the latter in its last sample.
        sample["frames_shown"] = 16000;
        sample["alarms_raised"] = i * 200;
        sample["alarms_heard"] = i * 200;
        sample["alarm_ends"] = i * 100;
        // The panel gets a row for each alarm raised and each alarm ended: 200 + 100 = 300 a
        // sample. The log gets one for each raised, 200 a sample. Change these together, or the
        // quiet run no longer adds up.
        sample["panel_rows"] = i * 300;
        sample["log_rows"] = i * 200;
        sample["cycles"] = i / 2;
        sample["config_rounds"] = i / 3;
        sample["nvr_rounds"] = i / 3;
        sample["log_searches"] = 2 * (i / 3);
        sample["wall_rounds"] = i / 6;
        sample["wall_showing"] = 5;
        sample["playback_rounds"] = i / 6;
        sample["downloads"] = i / 6;
        // Identical and failed must add up to the downloads at every sample. At the last one, i =
        // 390: 65 asked, 6 failed, 65 - 6 = 59 identical.
        sample["downloads_identical"] = i / 6 - i / 60;
        sample["downloads_failed"] = i / 60;
        sample["mails_asked"] = i / 2;
        // The same balance for mail: at i = 390, 195 asked, 9 failed and 186 sent, with received
        // equal to sent.
        sample["mails_sent"] = i / 2 - i / 40;
        sample["mails_failed"] = i / 40;
        sample["mails_received"] = i / 2 - i / 40;
        samples.push_back(sample);
    }
    return samples;
}

// Gives the first verdict of that measure, or null when there is none. The result points into the
// vector passed in and is good only as long as that vector lives.
const Verdict* Find(const std::vector<Verdict>& verdicts, const QString& strMeasure)
{
    for (const Verdict& verdict : verdicts)
        if (verdict.strMeasure == strMeasure)
            return &verdict;
    return nullptr;
}

// One row of the table: a change made to a fresh quiet run, the measure to look up afterwards, and
// whether it must still hold.
struct Case
{
    const char* pszName;
    std::function<void(std::vector<Sample>&)> change;
    const char* pszMeasure;
    bool bHolds;
};

} // namespace

// Cases mostly come in pairs around a rule: the same disturbance is accepted in one setting, such
// as a marked fault or burst, and fails in another. Rows with an empty change show that the
// measure holds on the untouched run.
TEST(SoakVerdicts, EachMeasureHoldsOnAQuietRunAndFailsOnItsOwnFault)
{
    // Turns a time into its sample: 1800 s is index 179. The time must be a multiple of 10 from 10
    // to 3900; anything below 10 would wrap around when converted to an index.
    const auto sample = [](std::vector<Sample>& samples, double dSeconds) -> Sample&
    { return samples[static_cast<size_t>(dSeconds / 10) - 1]; };
    const Case cases[] = {
        {"quiet memory", [](std::vector<Sample>&) {}, "memory", true},
        {"memory growing 20 MB an hour",
         [](std::vector<Sample>& samples)
         {
             // Growth is in proportion to time, 20480 kB an hour, which rises far above the 2800
             // kB of noise within the run.
             for (Sample& s : samples)
                 s["rss_kb"] += s["real_s"] / 3600.0 * 20 * 1024;
         },
         "memory", false},
        {"one spike of 50 MB in the middle",
         [&](std::vector<Sample>& samples) { sample(samples, 1800)["rss_kb"] += 50 * 1024; }, "memory", true},
        {"memory spike during warm-up only",
         [&](std::vector<Sample>& samples) { sample(samples, 60)["rss_kb"] += 500 * 1024; }, "memory", true},
        {"threads back to their level",
         [&](std::vector<Sample>& samples) { sample(samples, 1800)["threads"] += 40; }, "threads", true},
        {"threads left behind",
         [](std::vector<Sample>& samples)
         {
             // A step and not a slope: from 3010 s on the count stays at 100 to 102 instead of 90
             // to 92. The case before it, with 40 more threads in one sample only, must hold.
             for (Sample& s : samples)
                 s["threads"] += s["real_s"] > 3000 ? 10 : 0;
         },
         "threads", false},
        {"files left open",
         [](std::vector<Sample>& samples)
         {
             // One more file every ten minutes, about six above the steady 60 by the end.
             for (Sample& s : samples)
                 s["fds"] += s["real_s"] / 600;
         },
         "files", false},
        {"a long stall in a burst",
         [&](std::vector<Sample>& samples)
         {
             // The burst mark excuses 800 ms here, while the next case fails on 150 ms without it.
             sample(samples, 1200)["burst"] = 1;
             sample(samples, 1200)["stall_cpu_ms"] = 800;
         },
         "gui", true},
        {"a long stall outside bursts",
         [&](std::vector<Sample>& samples) { sample(samples, 1200)["stall_cpu_ms"] = 150; }, "gui", false},
        {"frames dropped in a fault",
         [&](std::vector<Sample>& samples)
         {
             // Thirty dropped frames pass in a sample marked as a fault; outside one, a single
             // frame is enough to fail.
             sample(samples, 900)["fault"] = 1;
             sample(samples, 900)["frames_dropped"] = 30;
         },
         "frames", true},
        {"a frame dropped outside faults",
         [&](std::vector<Sample>& samples) { sample(samples, 900)["frames_dropped"] = 1; }, "frames", false},
        {"a sample with no frame shown",
         [&](std::vector<Sample>& samples) { sample(samples, 900)["frames_shown"] = 0; }, "frames", false},
        {"alarms missing from the panel",
         [](std::vector<Sample>& samples) { samples.back()["panel_rows"] -= 1; }, "alarms", false},
        {"alarms missing from the log", [](std::vector<Sample>& samples) { samples.back()["log_rows"] -= 1; },
         "alarms", false},
        {"no alarm heard", [](std::vector<Sample>& samples) { samples.back()["alarms_heard"] = 0; }, "alarms",
         false},
        {"the wall dark while its decoder is off line",
         [&](std::vector<Sample>& samples)
         {
             // No window decodes for one sample, which passes only because of the fault mark; the
             // next case is the same without it.
             sample(samples, 1500)["fault"] = 1;
             sample(samples, 1500)["wall_showing"] = 0;
         },
         "wall", true},
        {"the wall dark outside faults",
         [&](std::vector<Sample>& samples) { sample(samples, 1500)["wall_showing"] = 0; }, "wall", false},
        {"fewer windows decoding at the end",
         [](std::vector<Sample>& samples) { samples.back()["wall_showing"] = 3; }, "wall", false},
        {"every layer played", [](std::vector<Sample>&) {}, "layers", true},
        {"downloads identical or reported failed", [](std::vector<Sample>&) {}, "downloads", true},
        {"a download differing from its source",
         [](std::vector<Sample>& samples)
         {
             // One download moves from identical to differing, so the total still balances: 58 + 1
             // + 6 = 65. The verdict must therefore fail on the differing one itself, unlike the
             // next case, where the sum falls to 64.
             samples.back()["downloads_identical"] -= 1;
             samples.back()["downloads_differing"] = 1;
         },
         "downloads", false},
        {"a download without an outcome",
         [](std::vector<Sample>& samples) { samples.back()["downloads_identical"] -= 1; }, "downloads",
         false},
        {"mails sent received, failed ones reported", [](std::vector<Sample>&) {}, "mail", true},
        {"a mail reported sent and not received",
         [](std::vector<Sample>& samples) { samples.back()["mails_received"] -= 1; }, "mail", false},
        {"a mail without an outcome", [](std::vector<Sample>& samples) { samples.back()["mails_sent"] -= 1; },
         "mail", false},
        {"no alarm mailed", [](std::vector<Sample>& samples) { samples.back()["mails_asked"] = 0; }, "layers",
         false},
        {"no playback round", [](std::vector<Sample>& samples) { samples.back()["playback_rounds"] = 0; },
         "layers", false},
        {"no NVR configuration round", [](std::vector<Sample>& samples) { samples.back()["nvr_rounds"] = 0; },
         "layers", false},
        {"no log search", [](std::vector<Sample>& samples) { samples.back()["log_searches"] = 0; }, "layers",
         false},
        {"no wall scene switched", [](std::vector<Sample>& samples) { samples.back()["wall_rounds"] = 0; },
         "layers", false},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a new run, so changes do not add up across the table.
        std::vector<Sample> samples = QuietRun();
        c.change(samples);
        const std::vector<Verdict> verdicts = Judge(samples, 300, true, 0, 0);
        const Verdict* pVerdict = Find(verdicts, c.pszMeasure);
        // An unknown measure name ends the whole test here, before the null pointer is used; a
        // wrong verdict below only marks its case and lets the others run.
        ASSERT_NE(pVerdict, nullptr) << c.pszName;
        EXPECT_EQ(pVerdict->bHolds, c.bHolds) << c.pszName << ": " << VerdictLine(*pVerdict).toStdString();
    }
}

TEST(SoakVerdicts, AShortRunJudgesGrowthItCanTellFromItsNoise)
{
    // Three minutes, one of warm-up: 12 samples cannot show 5 MB an hour under their noise, but can show
    // a leak of a few megabytes a minute.
    std::vector<Sample> quiet = QuietRun(3);
    std::vector<Sample> leaking = QuietRun(3);
    // 4096 kB a minute makes 12288 kB by the last sample at 180 s, against noise of at most 2800
    // kB.
    for (Sample& s : leaking)
        s["rss_kb"] += s["real_s"] / 60.0 * 4 * 1024;
    EXPECT_TRUE(Find(Judge(quiet, 60, true, 0, 0), "memory")->bHolds);
    EXPECT_FALSE(Find(Judge(leaking, 60, true, 0, 0), "memory")->bHolds);
}

TEST(SoakVerdicts, ACrashAnUnfinishedDayOrADialogFailsTheEnd)
{
    // Ten minutes give 60 samples, 54 of them after the one-minute warm-up.
    const std::vector<Sample> samples = QuietRun(10);
    const struct
    {
        bool bEnded;
        int iExit;
        int iDialogs;
        bool bHolds;
    } cases[] = {{true, 0, 0, true},
                 {true, -1, 0, false},
                 {false, 0, 0, false},
                 {true, 0, 1, false},
                 {true, 1, 0, false}};
    // The first row is the good ending; each later row spoils one of the three inputs, so every
    // one of them must be able to fail the verdict alone.
    for (const auto& c : cases)
        EXPECT_EQ(Find(Judge(samples, 60, c.bEnded, c.iExit, c.iDialogs), "end")->bHolds, c.bHolds)
            << c.bEnded << " " << c.iExit << " " << c.iDialogs;
}

TEST(SoakVerdicts, TooFewSamplesAfterWarmUpIsAVerdictOfItsOwn)
{
    const std::vector<Verdict> verdicts = Judge(QuietRun(2), 300, true, 0, 0);
    // The 12 samples stop at 120 s, inside the 300 s warm-up, so no figure can be judged. The size
    // is asserted because the next lines index the vector.
    ASSERT_EQ(verdicts.size(), 2u);
    EXPECT_EQ(verdicts[0].strMeasure, "samples");
    EXPECT_FALSE(verdicts[0].bHolds);
    EXPECT_TRUE(Find(verdicts, "end")->bHolds);
    // A program that crashed during the warm-up says so.
    const Verdict* pEnd = Find(Judge(QuietRun(2), 300, false, -1, 0), "end");
    ASSERT_NE(pEnd, nullptr);
    EXPECT_FALSE(pEnd->bHolds);
    EXPECT_TRUE(pEnd->strDetail.contains("crashed")) << pEnd->strDetail.toStdString();
}
