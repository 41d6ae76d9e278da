// The soak: the real program, in its own process on the display of DISPLAY (else offscreen), on a large
// simulated site in a fresh program folder made from the factory files, playing an operator's day (the
// driver's --soak) for --minutes. Every sample the program sends (each real 10 s) is joined with what this
// tool reads of the process from outside (resident memory, threads, open files, the databases' sizes and
// rows) into one CSV row. At the end it draws the samples as a PNG (one panel per measure, bursts and
// faults marked) and prints a verdict line per measure, judged after the warm-up; exit 0 when all hold.
//
// Usage: vx_soak [--minutes N] [--warmup MINUTES] [--out FOLDER] [--devices N] [--cameras N]
//                [--alarm-rate N] [--burst-every SECONDS] [--fault-every SECONDS]
//                [--config-every SECONDS] [--wall-every SECONDS] [--playback-every SECONDS]
//                [--mail-every SECONDS] [--allow MEASURE,...]
// The alarm mails go to a test mail server of this tool on 127.0.0.1; the program's "mail server down"
// fault closes it for its span. A notice of a failed mail meanwhile is what the operator is owed, not an
// error of the run.
// --allow names measures whose failure is printed ("FAILS, allowed") but does not fail the run.
#include "SoakMailServer.h"
#include "SoakVerdicts.h"
#include "bench/BenchSupport.h"
#include "bench/SiteFolder.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace VxBench;
using namespace VxSoak;

namespace
{

// The CSV's columns in order: the program's own figures, then what is read from outside.
const QStringList kColumns = {"real_s",
                              "world_min",
                              "rss_kb",
                              "heap_used_kb",
                              "heap_free_kb",
                              "heap_mmap_kb",
                              "threads",
                              "fds",
                              "db_kb",
                              "db_rows",
                              "log_rows",
                              "stall_cpu_ms",
                              "stall_wall_ms",
                              "burst",
                              "fault",
                              "windows_playing",
                              "ports_showing",
                              "frames_shown",
                              "frames_dropped",
                              "worst_window_dropped",
                              "cycles",
                              "alarms_raised",
                              "alarms_heard",
                              "alarm_ends",
                              "panel_rows",
                              "config_rounds",
                              "nvr_rounds",
                              "log_searches",
                              "wall_rounds",
                              "wall_showing",
                              "playback_rounds",
                              "downloads",
                              "downloads_failed",
                              "downloads_identical",
                              "downloads_differing",
                              "download_kb",
                              "load1"};

struct Options
{
    int iMinutes = 60;
    double dWarmUpMinutes = -1.0;
    QString strOut;
    int iDevices = 1000;
    int iCameras = 4000;
    int iAlarmRate = 20;
    int iBurstEvery = -1;
    int iFaultEvery = -1;
    // 10 world minutes.
    int iConfigEvery = 25;
    int iWallEvery = -1;
    int iPlaybackEvery = -1;
    int iMailEvery = -1;
    // Measures whose failure is printed but does not fail the run: faults known and not yet mended.
    QStringList lstAllowed;
};

// "key=value" words of a line into the sample.
void ReadPairs(const QString& strLine, Sample& sample)
{
    for (const QString& strWord : strLine.split(' ', Qt::SkipEmptyParts))
    {
        const qsizetype i = strWord.indexOf('=');
        if (i > 0)
            sample[strWord.left(i)] = strWord.mid(i + 1).toDouble();
    }
}

void ReadProcess(qint64 pid, Sample& sample)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly))
    {
        for (const QByteArray& line : status.readAll().split('\n'))
        {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() >= 2 && words[0] == "VmRSS:")
                sample["rss_kb"] = words[1].toDouble();
            else if (words.size() >= 2 && words[0] == "Threads:")
                sample["threads"] = words[1].toDouble();
        }
    }
    sample["fds"] = QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                        .size();
    sample["load1"] = QString::fromStdString(LoadAverage()).section(' ', 0, 0).toDouble();
}

// The databases of the program folder: their files' sizes (journals included) and their tables' rows,
// read through a connection of our own that only reads; the local alarm log's rows apart.
void ReadDatabases(const QString& strFolder, Sample& sample)
{
    double dBytes = 0.0;
    double dRows = 0.0;
    QDir folder(strFolder);
    for (const QFileInfo& file : folder.entryInfoList({"*.db", "*.db-wal", "*.db-journal"}, QDir::Files))
        dBytes += static_cast<double>(file.size());
    for (const QFileInfo& file : folder.entryInfoList({"*.db"}, QDir::Files))
    {
        sqlite3* pDb = nullptr;
        if (sqlite3_open_v2(file.absoluteFilePath().toUtf8().constData(), &pDb, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK)
        {
            sqlite3_close(pDb);
            continue;
        }
        sqlite3_busy_timeout(pDb, 2000);
        QStringList lstTables;
        sqlite3_stmt* pList = nullptr;
        if (sqlite3_prepare_v2(pDb, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &pList,
                               nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(pList) == SQLITE_ROW)
                lstTables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(pList, 0)));
        }
        sqlite3_finalize(pList);
        for (const QString& strTable : lstTables)
        {
            // The name comes from the database's own catalogue, quoted as an identifier.
            const QString strSql =
                QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString(strTable).replace('"', "\"\""));
            sqlite3_stmt* pCount = nullptr;
            if (sqlite3_prepare_v2(pDb, strSql.toUtf8().constData(), -1, &pCount, nullptr) == SQLITE_OK &&
                sqlite3_step(pCount) == SQLITE_ROW)
            {
                const double dTableRows = static_cast<double>(sqlite3_column_int64(pCount, 0));
                dRows += dTableRows;
                if (strTable == QLatin1String("TLog_Alarm"))
                    sample["log_rows"] = sample.value("log_rows") + dTableRows;
            }
            sqlite3_finalize(pCount);
        }
        // The mails' outcomes as the program logged them: sent, failed (or not known).
        for (const auto& [pszColumn, pszSql] :
             {std::pair{"mails_sent", "SELECT COUNT(*) FROM TLog_Operation WHERE LogType = 1600"},
              std::pair{"mails_failed", "SELECT COUNT(*) FROM TLog_Operation WHERE LogType = 1601"}})
        {
            sqlite3_stmt* pCount = nullptr;
            if (lstTables.contains(QLatin1String("TLog_Operation")) &&
                sqlite3_prepare_v2(pDb, pszSql, -1, &pCount, nullptr) == SQLITE_OK &&
                sqlite3_step(pCount) == SQLITE_ROW)
                sample[pszColumn] =
                    sample.value(pszColumn) + static_cast<double>(sqlite3_column_int64(pCount, 0));
            sqlite3_finalize(pCount);
        }
        sqlite3_close(pDb);
    }
    sample["db_kb"] = dBytes / 1024.0;
    sample["db_rows"] = dRows;
}

// One panel per measure, the warm-up shaded, bursts marked orange and faults red.
bool DrawPlot(const std::vector<Sample>& samples, double dWarmUpSeconds, const QString& strFile)
{
    struct Panel
    {
        QString strTitle;
        QStringList lstColumns;
        double dScale;
    };
    const std::vector<Panel> panels = {
        {"resident memory / heap in use (MB)", {"rss_kb", "heap_used_kb"}, 1.0 / 1024.0},
        {"threads", {"threads"}, 1.0},
        {"open files", {"fds"}, 1.0},
        {"databases (kB)", {"db_kb"}, 1.0},
        {"database rows / alarm log rows", {"db_rows", "log_rows"}, 1.0},
        {"GUI stall (ms): CPU / wall", {"stall_cpu_ms", "stall_wall_ms"}, 1.0},
        {"frames shown per 10 s", {"frames_shown"}, 1.0},
        {"frames dropped per 10 s", {"frames_dropped", "worst_window_dropped"}, 1.0},
        {"windows playing / wall windows decoding", {"windows_playing", "wall_showing"}, 1.0},
        {"alarm mails: asked / logged sent / logged failed / received",
         {"mails_asked", "mails_sent", "mails_failed", "mails_received"},
         1.0},
        {"downloads: started / identical to the source / failed / differing",
         {"downloads", "downloads_identical", "downloads_failed", "downloads_differing"},
         1.0},
        {"alarms: raised / heard / panel rows / log rows",
         {"alarms_raised", "alarms_heard", "panel_rows", "log_rows"},
         1.0},
    };
    const QColor colours[] = {QColor(0, 90, 200), QColor(0, 150, 60), QColor(150, 0, 150),
                              QColor(120, 120, 0)};
    constexpr int kWidth = 1400;
    constexpr int kPanelHeight = 150;
    constexpr int kLeft = 80;
    constexpr int kRight = 20;
    QImage image(kWidth, kPanelHeight * static_cast<int>(panels.size()) + 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double dEnd = samples.empty() ? 1.0 : std::max(1.0, samples.back().value("real_s"));
    const auto x = [&](double dSeconds) { return kLeft + (kWidth - kLeft - kRight) * dSeconds / dEnd; };
    for (size_t p = 0; p < panels.size(); ++p)
    {
        const Panel& panel = panels[p];
        const int iTop = static_cast<int>(p) * kPanelHeight + 20;
        const int iBottom = iTop + kPanelHeight - 30;
        double dMin = 0.0;
        double dMax = 1.0;
        for (const Sample& sample : samples)
            for (const QString& strColumn : panel.lstColumns)
                dMax = std::max(dMax, sample.value(strColumn) * panel.dScale);
        dMax *= 1.05;
        const auto y = [&](double dValue)
        { return iBottom - (iBottom - iTop) * (dValue - dMin) / (dMax - dMin); };
        painter.fillRect(QRectF(QPointF(x(0), iTop), QPointF(x(std::min(dWarmUpSeconds, dEnd)), iBottom)),
                         QColor(235, 235, 235));
        for (const Sample& sample : samples)
        {
            if (sample.value("fault") > 0 || sample.value("burst") > 0)
            {
                painter.setPen(QPen(sample.value("fault") > 0 ? Qt::red : QColor(255, 150, 0), 2));
                painter.drawLine(QPointF(x(sample.value("real_s")), iTop),
                                 QPointF(x(sample.value("real_s")), iBottom));
            }
        }
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(QPointF(kLeft, iTop), QPointF(kWidth - kRight, iBottom)));
        painter.drawText(QPointF(kLeft + 6, iTop + 14), panel.strTitle);
        painter.drawText(QRectF(0, iTop - 6, kLeft - 6, 14), Qt::AlignRight, QString::number(dMax, 'g', 4));
        painter.drawText(QRectF(0, iBottom - 8, kLeft - 6, 14), Qt::AlignRight, QStringLiteral("0"));
        for (int c = 0; c < panel.lstColumns.size(); ++c)
        {
            QPolygonF line;
            for (const Sample& sample : samples)
                line << QPointF(x(sample.value("real_s")),
                                y(sample.value(panel.lstColumns[c]) * panel.dScale));
            painter.setPen(QPen(colours[c % 4], 1.5));
            painter.drawPolyline(line);
        }
        painter.setPen(Qt::black);
        painter.drawText(QPointF(kLeft, iBottom + 14), QStringLiteral("0 s"));
        painter.drawText(QRectF(kWidth - kRight - 200, iBottom + 2, 200, 14), Qt::AlignRight,
                         QStringLiteral("%1 s real").arg(dEnd, 0, 'f', 0));
    }
    painter.end();
    return image.save(strFile);
}

int Usage(const char* pszProgram)
{
    std::fprintf(
        stderr,
        "usage: %s [--minutes N] [--warmup MINUTES] [--out FOLDER] [--devices N] [--cameras N] "
        "[--alarm-rate N] [--burst-every SECONDS] [--fault-every SECONDS] [--config-every SECONDS] "
        "[--wall-every SECONDS] [--playback-every SECONDS] [--mail-every SECONDS] [--allow MEASURE,...]\n",
        pszProgram);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The program gets the display this tool was given; the tool itself draws offscreen.
    const QByteArray platform =
        qEnvironmentVariableIsSet("DISPLAY") ? QByteArray("xcb") : QByteArray("offscreen");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const bool bValue = i + 1 < argc;
        if (bValue && !std::strcmp(argv[i], "--minutes"))
            options.iMinutes = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--warmup"))
            options.dWarmUpMinutes = std::atof(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--out"))
            options.strOut = QString::fromLocal8Bit(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--devices"))
            options.iDevices = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--cameras"))
            options.iCameras = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--alarm-rate"))
            options.iAlarmRate = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--burst-every"))
            options.iBurstEvery = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--fault-every"))
            options.iFaultEvery = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--config-every"))
            options.iConfigEvery = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--mail-every"))
            options.iMailEvery = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--playback-every"))
            options.iPlaybackEvery = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--wall-every"))
            options.iWallEvery = std::atoi(argv[++i]);
        else if (bValue && !std::strcmp(argv[i], "--allow"))
            options.lstAllowed = QString::fromLocal8Bit(argv[++i]).split(',', Qt::SkipEmptyParts);
        else
            return Usage(argv[0]);
    }
    if (options.iMinutes < 1 || options.iDevices < 1 || options.iCameras < options.iDevices)
        return Usage(argv[0]);
    // Five minutes of warm-up, a third of a short run.
    if (options.dWarmUpMinutes < 0)
        options.dWarmUpMinutes = std::min(5.0, options.iMinutes / 3.0);
    // A burst every five minutes, at least two in a short run.
    if (options.iBurstEvery < 0)
        options.iBurstEvery = std::min(300, options.iMinutes * 60 / 3);
    // A fault every four minutes, each of the six kinds in a short run (timers missed in stalls included).
    if (options.iFaultEvery < 0)
        options.iFaultEvery = std::min(240, options.iMinutes * 60 / 8);
    // An alarm mailed every 20 s (8 world minutes).
    if (options.iMailEvery < 0)
        options.iMailEvery = 20;
    // The wall's scene switched every minute (24 world minutes), at least three times in a short run.
    if (options.iWallEvery < 0)
        options.iWallEvery = std::min(60, options.iMinutes * 60 / 4);
    // A seek and a download every minute, at least three in a short run.
    if (options.iPlaybackEvery < 0)
        options.iPlaybackEvery = std::min(60, options.iMinutes * 60 / 4);
    if (options.strOut.isEmpty())
        options.strOut = "soak-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QDir().mkpath(options.strOut);
    const QString strOut = QDir(options.strOut).absolutePath();
    const QString strFolder = strOut + "/program";
    QDir(strFolder).removeRecursively();
    QDir().mkpath(strFolder);

    // A fresh program folder: the program and the factory files beside it, then the site.
    const std::filesystem::path bin = ProgramFolder();
    const std::filesystem::path folder = strFolder.toStdString();
    bool bCopied = true;
    for (const char* pszName : {"vx_shell_driver", "libWallux.so", "Setup.xml", "Module.xml", "maintain",
                                "media", "translations", "demo"})
        bCopied = CopyInto(bin / pszName, folder / pszName) && bCopied;
    // Groups the 64 windows hold whole: a larger group would page through its cameras on its own.
    const int iGroups = (options.iCameras + 63) / 64;
    // The demo's recorders, NVRs, decoders and wall join the site's encoders: the NVR configuration, the
    // TV wall and the recorder faults play on them.
    QFile demoWorld(QString::fromStdString((bin / "QuadrelSim.xml").string()));
    const QByteArray demoDevices = demoWorld.open(QIODevice::ReadOnly) ? demoWorld.readAll() : QByteArray();
    QProcess site;
    site.start(QString::fromStdString((bin / "vx_bench_startup").string()),
               {"--cameras", QString::number(options.iCameras), "--devices",
                QString::number(options.iDevices), "--groups", QString::number(iGroups), "--keep",
                strFolder});
    if (!bCopied || !site.waitForFinished(-1) || site.exitCode() != 0 ||
        !WriteWorld(folder / "QuadrelSim.xml", options.iDevices, options.iCameras / options.iDevices,
                    demoDevices))
    {
        std::fprintf(stderr, "the program folder could not be made: %s\n",
                     site.readAllStandardError().constData());
        return 2;
    }
    std::printf(
        "site: %d devices, %d cameras in %d groups; %d minutes, warm-up %.1f, alarms %d/s, a burst every "
        "%d s, a fault every %d s (load %s)\n",
        options.iDevices, options.iCameras, iGroups, options.iMinutes, options.dWarmUpMinutes,
        options.iAlarmRate, options.iBurstEvery, options.iFaultEvery, LoadAverage().c_str());
    std::fflush(stdout);

    QFile csv(strOut + "/samples.csv");
    QFile log(strOut + "/program.log");
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !log.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        std::fprintf(stderr, "cannot write in %s\n", qPrintable(strOut));
        return 2;
    }
    csv.write(kColumns.join(',').toUtf8() + '\n');
    csv.flush();

    CSoakMailServer mail;
    if (!mail.Open())
    {
        std::fprintf(stderr, "the test mail server could not listen on 127.0.0.1\n");
        return 2;
    }
    bool bMailDown = false;
    int iMailDownNotices = 0;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", QString::fromLatin1(platform));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(strFolder);
    program.setStandardErrorFile(strOut + "/program.err");
    std::vector<Sample> samples;
    bool bEnded = false;
    int iDialogs = 0;
    QByteArray pending;
    QElapsedTimer sinceSample;
    sinceSample.start();
    double dLongestSilenceS = 0.0;
    QObject::connect(&program, &QProcess::readyReadStandardOutput, &app,
                     [&]
                     {
                         pending += program.readAllStandardOutput();
                         qsizetype end = 0;
                         while ((end = pending.indexOf('\n')) >= 0)
                         {
                             const QString strLine = QString::fromUtf8(pending.left(end));
                             pending.remove(0, end + 1);
                             log.write(strLine.toUtf8() + '\n');
                             log.flush();
                             // Notices are answered and closed; one that tells of a failure is an error.
                             static const QRegularExpression error(
                                 QStringLiteral("fail|error|cannot|unable|could not|denied"),
                                 QRegularExpression::CaseInsensitiveOption);
                             if (strLine.startsWith("dialog: ") && error.match(strLine).hasMatch())
                                 ++(bMailDown && strLine.contains("mail", Qt::CaseInsensitive)
                                        ? iMailDownNotices
                                        : iDialogs);
                             if (strLine == QLatin1String("soak: fault mail server down"))
                             {
                                 mail.Close();
                                 bMailDown = true;
                             }
                             if (strLine == QLatin1String("soak: fault over") && bMailDown)
                             {
                                 // Notices of mails that failed meanwhile may still come in: the server
                                 // is open again, and the next sample's span ends the allowance.
                                 bMailDown = !mail.Open();
                             }
                             if (strLine == QLatin1String("soak: end"))
                                 bEnded = true;
                             if (!strLine.startsWith("soak: real_s="))
                                 continue;
                             dLongestSilenceS = std::max(dLongestSilenceS, sinceSample.elapsed() / 1000.0);
                             sinceSample.restart();
                             Sample sample;
                             ReadPairs(strLine, sample);
                             ReadProcess(program.processId(), sample);
                             ReadDatabases(strFolder, sample);
                             sample["mails_received"] = static_cast<double>(mail.AlarmMessages());
                             QStringList lstCells;
                             for (const QString& strColumn : kColumns)
                                 lstCells << QString::number(sample.value(strColumn), 'f',
                                                             strColumn.endsWith("_ms") ? 1 : 0);
                             csv.write(lstCells.join(',').toUtf8() + '\n');
                             csv.flush();
                             samples.push_back(sample);
                             std::printf("sample %s\n", qPrintable(lstCells.join(' ')));
                             std::fflush(stdout);
                         }
                     });
    const QString strDriver = strFolder + "/vx_shell_driver";
    QStringList lstArgs = {"--user", "admin", "--password", "Bench-12345"};
    for (const auto& [pszOption, iValue] : {std::pair{"--soak", options.iMinutes},
                                            {"--soak-alarm-rate", options.iAlarmRate},
                                            {"--soak-burst-every", options.iBurstEvery},
                                            {"--soak-fault-every", std::max(0, options.iFaultEvery)},
                                            {"--soak-config-every", options.iConfigEvery},
                                            {"--soak-wall-every", options.iWallEvery},
                                            {"--soak-playback-every", options.iPlaybackEvery},
                                            {"--soak-mail-port", static_cast<int>(mail.Port())},
                                            {"--soak-mail-every", options.iMailEvery}})
        lstArgs << QString::fromLatin1(pszOption) << QString::number(iValue);
    program.start(strDriver, lstArgs);
    if (!program.waitForStarted(60000))
    {
        std::fprintf(stderr, "the program did not start: %s\n", qPrintable(program.errorString()));
        return 2;
    }
    QEventLoop loop;
    QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
    // The run's own guard: the day, then as long again for start-up and close on a crowded machine.
    const qint64 iGuardMs = (qint64{options.iMinutes} * 2 + 10) * 60000;
    QTimer::singleShot(iGuardMs, &loop,
                       [&]
                       {
                           std::fprintf(stderr, "the program is still running after %lld s: stopped\n",
                                        iGuardMs / 1000);
                           program.kill();
                       });
    loop.exec();
    program.waitForFinished(10000);
    const int iExit = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;

    const QString strPlot = strOut + "/soak.png";
    const bool bPlot = DrawPlot(samples, options.dWarmUpMinutes * 60.0, strPlot);
    std::vector<Verdict> verdicts = Judge(samples, options.dWarmUpMinutes * 60.0, bEnded, iExit, iDialogs);
    verdicts.push_back(
        {"responsive", dLongestSilenceS < 60.0,
         QStringLiteral("longest time between two samples %1 s").arg(dLongestSilenceS, 0, 'f', 1)});
    QFile verdictFile(strOut + "/verdicts.txt");
    verdictFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    bool bAll = true;
    for (const Verdict& verdict : verdicts)
    {
        const bool bAllowed = !verdict.bHolds && options.lstAllowed.contains(verdict.strMeasure);
        const QString strLine = VerdictLine(verdict) + (bAllowed ? QStringLiteral(" [allowed]") : QString());
        std::printf("%s\n", qPrintable(strLine));
        verdictFile.write(strLine.toUtf8() + '\n');
        bAll = bAll && (verdict.bHolds || bAllowed);
    }
    std::printf("mail: %lld messages received, %d notices of failed mails while the server was down\n",
                static_cast<long long>(mail.Messages()), iMailDownNotices);
    std::printf("csv: %s (%zu samples)\nplot: %s%s\nload at the end: %s\n", qPrintable(csv.fileName()),
                samples.size(), qPrintable(strPlot), bPlot ? "" : " (not written)", LoadAverage().c_str());
    return bAll ? 0 : 1;
}
