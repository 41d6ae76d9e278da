#pragma once
// The soak's samples and the verdicts drawn from them: kept apart from the run so that they can be checked
// on made-up series.

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace VxSoak
{

// One sample: every measure by its CSV column name.
using Sample = QMap<QString, double>;

struct Verdict
{
    QString strMeasure;
    bool bHolds = false;
    QString strDetail;
};

struct Fit
{
    double dSlope = 0.0;      // per hour
    double dSlopeError = 0.0; // its standard error
};

// Least-squares line of column over real_s, its slope per hour and that slope's standard error.
Fit FitPerHour(const std::vector<Sample>& samples, const QString& strColumn);

struct Thresholds
{
    double dRssMbPerHour = 5.0;
    double dStallMs = 100.0;
    // Threads and open files may stand this far above their level after warm-up at the end.
    double dLevelSlack = 2.0;
};

// Every verdict over the samples taken after warm-up (real_s >= warm-up); the last sample is the settled
// one. bEnded: the program said its day was over; iExit: its exit status, -1 when it crashed; iDialogs:
// dialogs it put up that told of an error.
std::vector<Verdict> Judge(const std::vector<Sample>& samples, double dWarmUpSeconds, bool bEnded, int iExit,
                           int iDialogs, const Thresholds& thresholds = {});

QString VerdictLine(const Verdict& verdict);

} // namespace VxSoak
