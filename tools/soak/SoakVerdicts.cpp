/*
 * Turns the samples of a soak run into a list of verdicts, each with a measure, whether it holds,
 * and a text with the figures behind it. Judge drops the warm-up samples, then looks for trends
 * and bad moments in the rest, while the alarm, download, mail and layer checks rely on the totals
 * in the last sample. FitPerHour gives the memory check its slope and the error of that slope.
 * With fewer than three samples left, only the sample count and the way the run ended are
 * reported. Samples must come in time order, since first and last are taken by position.
 */
#include "SoakVerdicts.h"

#include <algorithm>
#include <cmath>

namespace VxSoak
{

namespace
{

// Copies the samples taken at or after the end of warm-up and keeps their order, which Level and
// the wall check depend on.
std::vector<Sample> Judged(const std::vector<Sample>& samples, double dWarmUpSeconds)
{
    std::vector<Sample> judged;
    for (const Sample& sample : samples)
        if (sample.value("real_s") >= dWarmUpSeconds)
            judged.push_back(sample);
    return judged;
}

// Takes its argument by value because it sorts it. An even count gives the mean of the two middle
// values: 10 and 14 give 12.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The median of a column over the first or last few samples: one sample's spike is not a level.
double Level(const std::vector<Sample>& samples, const QString& strColumn, bool bFirst)
{
    // With ten samples the first level uses indexes 0, 1, 2 and the last uses 9, 8, 7; the
    // reversed order does not matter, as Median sorts.
    const size_t count = std::min<size_t>(3, samples.size());
    std::vector<double> values;
    for (size_t i = 0; i < count; ++i)
        values.push_back(samples[bFirst ? i : samples.size() - 1 - i].value(strColumn));
    return Median(values);
}

// Compares the level at the end with the level after warm-up. Starting at 40, 41, 40 and ending at
// 42, 95, 42 gives levels 40 and 42, which holds with a slack of 3; the 95 is printed as the
// highest but does not decide.
Verdict LevelVerdict(const std::vector<Sample>& judged, const QString& strColumn, const QString& strMeasure,
                     double dSlack)
{
    const double dStart = Level(judged, strColumn, true);
    const double dEnd = Level(judged, strColumn, false);
    double dMax = 0.0;
    for (const Sample& sample : judged)
        dMax = std::max(dMax, sample.value(strColumn));
    return {strMeasure, dEnd <= dStart + dSlack,
            QStringLiteral("after warm-up %1, at the end %2 (allowed +%3), highest %4")
                .arg(dStart)
                .arg(dEnd)
                .arg(dSlack)
                .arg(dMax)};
}

} // namespace

// Fits a straight line by least squares, with time in hours so that the slope is per hour. Below
// three points the error has no degrees of freedom left (n - 2), so the untouched Fit is returned.
Fit FitPerHour(const std::vector<Sample>& samples, const QString& strColumn)
{
    Fit fit;
    const double n = static_cast<double>(samples.size());
    if (samples.size() < 3)
        return fit;
    double dMeanX = 0.0;
    double dMeanY = 0.0;
    for (const Sample& sample : samples)
    {
        dMeanX += sample.value("real_s") / 3600.0;
        dMeanY += sample.value(strColumn);
    }
    dMeanX /= n;
    dMeanY /= n;
    double dSxx = 0.0;
    double dSxy = 0.0;
    for (const Sample& sample : samples)
    {
        const double dx = sample.value("real_s") / 3600.0 - dMeanX;
        dSxx += dx * dx;
        dSxy += dx * (sample.value(strColumn) - dMeanY);
    }
    // Zero here means that all samples carry the same time: no slope can be told, and the division
    // below would be by zero.
    if (dSxx <= 0.0)
        return fit;
    // Hours 0, 1, 2 with values 100, 104, 105 have means 1 and 103, dSxx 2 and dSxy 5: the slope
    // is 2.5 and the intercept 100.5.
    fit.dSlope = dSxy / dSxx;
    const double dIntercept = dMeanY - fit.dSlope * dMeanX;
    double dResiduals = 0.0;
    for (const Sample& sample : samples)
    {
        const double dr =
            sample.value(strColumn) - (dIntercept + fit.dSlope * sample.value("real_s") / 3600.0);
        dResiduals += dr * dr;
    }
    // The standard error of the slope; two degrees of freedom went into slope and intercept. In
    // the example above the residuals are -0.5, 1 and -0.5, their squares add up to 1.5, and the
    // error is the root of 1.5 / 1 / 2, about 0.87.
    fit.dSlopeError = std::sqrt(dResiduals / (n - 2.0) / dSxx);
    return fit;
}

namespace
{

// Holds only when the run ended, the exit code is 0 and no error dialog came up; a negative exit
// code is worded as a crash.
Verdict EndVerdict(bool bEnded, int iExit, int iDialogs)
{
    return {"end", bEnded && iExit == 0 && iDialogs == 0,
            QStringLiteral("%1, exit %2, %3 error dialogs")
                .arg(bEnded ? "the day ended" : "the day did not end")
                .arg(iExit < 0 ? QStringLiteral("crashed") : QString::number(iExit))
                .arg(iDialogs)};
}

} // namespace

std::vector<Verdict> Judge(const std::vector<Sample>& samples, double dWarmUpSeconds, bool bEnded, int iExit,
                           int iDialogs, const Thresholds& thresholds)
{
    std::vector<Verdict> verdicts;
    const std::vector<Sample> judged = Judged(samples, dWarmUpSeconds);
    // Three is also the least FitPerHour can work with, and the early return keeps front() and
    // back() below from meeting an empty list.
    if (judged.size() < 3)
    {
        verdicts.push_back(
            {"samples", false, QStringLiteral("%1 samples after warm-up, 3 needed").arg(judged.size())});
        // A program that died early is said so, not only that it left too few samples.
        verdicts.push_back(EndVerdict(bEnded, iExit, iDialogs));
        return verdicts;
    }
    // A short run cannot tell 5 MB an hour from the noise of a few samples: it holds when its growth is
    // not shown to exceed the limit (the slope less two standard errors); the slope itself is printed.
    std::vector<Sample> rss = judged;
    for (Sample& sample : rss)
        sample["rss_mb"] = sample.value("rss_kb") / 1024.0;
    const Fit fit = FitPerHour(rss, "rss_mb");
    // Chooses only the wording; the verdict itself follows bShownAbove.
    const bool bSlopeHolds = fit.dSlope < thresholds.dRssMbPerHour;
    // With a limit of 5, a slope of 7 and an error of 1.5 leave 7 - 3 = 4, so the verdict holds as
    // "above, within the noise"; an error of 0.5 leaves 6 and it fails.
    const bool bShownAbove = fit.dSlope - 2.0 * fit.dSlopeError >= thresholds.dRssMbPerHour;
    verdicts.push_back({"memory", !bShownAbove,
                        QStringLiteral("RSS slope %1 MB/h +- %2 (limit %3: %4) over %5 samples")
                            .arg(fit.dSlope, 0, 'f', 2)
                            .arg(fit.dSlopeError, 0, 'f', 2)
                            .arg(thresholds.dRssMbPerHour)
                            .arg(bSlopeHolds   ? "under"
                                 : bShownAbove ? "above"
                                               : "above, within the noise")
                            .arg(judged.size())});
    verdicts.push_back(LevelVerdict(judged, "threads", "threads", thresholds.dLevelSlack));
    verdicts.push_back(LevelVerdict(judged, "fds", "files", thresholds.dLevelSlack));

    double dStall = 0.0;
    double dBurstStall = 0.0;
    qint64 i64Dropped = 0;
    qint64 i64FaultDropped = 0;
    int iBlank = 0;
    for (const Sample& sample : judged)
    {
        const bool bBurst = sample.value("burst") > 0;
        const bool bFault = sample.value("fault") > 0;
        // The reference picks which maximum this sample may raise, so a stall during a burst never
        // counts against the limit.
        double& dStallSeen = bBurst ? dBurstStall : dStall;
        dStallSeen = std::max(dStallSeen, sample.value("stall_cpu_ms"));
        (bFault ? i64FaultDropped : i64Dropped) += static_cast<qint64>(sample.value("frames_dropped"));
        // Unlike dropped frames, a sample without a shown frame counts during a fault as well.
        iBlank += sample.value("frames_shown") <= 0 ? 1 : 0;
    }
    verdicts.push_back({"gui", dStall < thresholds.dStallMs,
                        QStringLiteral("longest GUI stall %1 ms outside bursts (limit %2), %3 ms in bursts")
                            .arg(dStall, 0, 'f', 1)
                            .arg(thresholds.dStallMs)
                            .arg(dBurstStall, 0, 'f', 1)});
    verdicts.push_back({"frames", i64Dropped == 0 && iBlank == 0,
                        QStringLiteral("%1 dropped outside faults, %2 in faults; %3 samples showed no frame")
                            .arg(i64Dropped)
                            .arg(i64FaultDropped)
                            .arg(iBlank)});

    // The counters are read as running totals, so the last sample speaks for the whole run,
    // warm-up included.
    const Sample& last = samples.back();
    const double dHeard = last.value("alarms_heard");
    const double dEnds = last.value("alarm_ends");
    // The panel needs a row for each alarm heard and each end, the log one for each alarm heard;
    // more rows are accepted. With 10 heard and 8 ends that is at least 18 and 10.
    const bool bAlarms = last.value("alarms_raised") > 0 && dHeard > 0 &&
                         last.value("panel_rows") >= dHeard + dEnds && last.value("log_rows") >= dHeard;
    verdicts.push_back({"alarms", bAlarms,
                        QStringLiteral("raised %1, heard %2 (+%3 ends), panel %4, log %5")
                            .arg(last.value("alarms_raised"))
                            .arg(dHeard)
                            .arg(dEnds)
                            .arg(last.value("panel_rows"))
                            .arg(last.value("log_rows"))});
    // The TV wall decodes throughout, and as many windows again at the end as after warm-up: a decoder
    // that went off line took its windows up again.
    int iDarkWall = 0;
    for (const Sample& sample : judged)
        iDarkWall += sample.value("fault") <= 0 && sample.value("wall_showing") <= 0 ? 1 : 0;
    // The level to get back to is that of the first judged sample alone: 4 windows there and 3 at
    // the end fail.
    const double dWallLevel = judged.front().value("wall_showing");
    verdicts.push_back({"wall", iDarkWall == 0 && last.value("wall_showing") >= dWallLevel,
                        QStringLiteral("%1 windows decoding after warm-up, %2 at the end; %3 samples outside "
                                       "faults with none; %4 scene switches")
                            .arg(dWallLevel)
                            .arg(last.value("wall_showing"))
                            .arg(iDarkWall)
                            .arg(last.value("wall_rounds"))});
    // Every download ended byte for byte as the device sent it, or reported failed: none differs, none
    // is left without an outcome.
    const double dDownloads = last.value("downloads");
    const double dIdentical = last.value("downloads_identical");
    const double dFailed = last.value("downloads_failed");
    const double dDiffering = last.value("downloads_differing");
    // With 12 started, 10 identical and 2 failed hold; 10 and 1 would leave one download without
    // an outcome and fail.
    verdicts.push_back(
        {"downloads", dDiffering == 0 && dIdentical + dFailed == dDownloads,
         QStringLiteral("%1 started, %2 identical to their source (%3 kB), %4 reported failed, %5 "
                        "differing")
             .arg(dDownloads)
             .arg(dIdentical)
             .arg(last.value("download_kb"))
             .arg(dFailed)
             .arg(dDiffering)});
    // Every alarm mailed has its outcome in the operation log, and every one the program reported sent is
    // in the test server's mailbox; those asked while the server was down are reported failed.
    const double dAsked = last.value("mails_asked");
    const double dSent = last.value("mails_sent");
    const double dMailFailed = last.value("mails_failed");
    const double dReceived = last.value("mails_received");
    // The mailbox may hold more than was reported sent, but not more than was asked: 20 asked, 17
    // sent, 3 failed and 18 received hold, while 21 received would fail.
    verdicts.push_back({"mail", dSent + dMailFailed == dAsked && dReceived >= dSent && dReceived <= dAsked,
                        QStringLiteral("%1 alarms mailed, %2 reported sent, %3 reported failed, %4 received")
                            .arg(dAsked)
                            .arg(dSent)
                            .arg(dMailFailed)
                            .arg(dReceived)});
    // Every layer of the day was played at least once.
    QStringList lstMissing;
    // The download and mail checks also hold when all their counts are zero, so this list is what
    // makes a run without downloads or mails fail.
    for (const char* pszColumn : {"cycles", "config_rounds", "nvr_rounds", "log_searches", "wall_rounds",
                                  "playback_rounds", "downloads", "mails_asked"})
        if (last.value(pszColumn) <= 0)
            lstMissing << pszColumn;
    verdicts.push_back(
        {"layers", lstMissing.isEmpty(),
         lstMissing.isEmpty()
             ? QStringLiteral("%1 group changes, %2 device and %3 NVR configuration rounds, %4 log "
                              "searches, %5 wall scene switches, %6 playback rounds")
                   .arg(last.value("cycles"))
                   .arg(last.value("config_rounds"))
                   .arg(last.value("nvr_rounds"))
                   .arg(last.value("log_searches"))
                   .arg(last.value("wall_rounds"))
                   .arg(last.value("playback_rounds"))
             : QStringLiteral("never played: ") + lstMissing.join(", ")});
    verdicts.push_back(EndVerdict(bEnded, iExit, iDialogs));
    return verdicts;
}

QString VerdictLine(const Verdict& verdict)
{
    // All three texts go into one arg call; in chained calls, a percent sign followed by a digit
    // in an earlier text would be taken for a placeholder.
    return QStringLiteral("verdict %1: %2 (%3)")
        .arg(verdict.strMeasure, verdict.bHolds ? QStringLiteral("holds") : QStringLiteral("FAILS"),
             verdict.strDetail);
}

} // namespace VxSoak
