// Camera import end to end. Run as it is, the program lays out an empty program folder (a copy of itself
// and the shipped files, no device world), starts that copy and checks what it left: the group "Lobby"
// with the lobby device's cameras in the database, three screenshots, and no device password in any file.
// The copy runs the real program: registers the Super User in the login dialog, opens the import page,
// adds the lobby device with "Import to Group" checked and photographs each step.
//   vx_e2e_import [--keep]     --keep leaves the program folder in place and names it.
#include "ProgramDriver.h"
#include "VexmiraHooks.h"
#include "VexmiraMain.h"

#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "Login/CUserLoginDialog.h"
#include "Pages/Devices/CAddDvrDialog.h"
#include "Pages/Devices/CImportGroupWidget.h"
#include "Pages/Devices/CImportStream.h"
#include "Public/CSingleton.h"
#include "Public/ChaseDialog.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Model/CModelMgr.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Entry i names channel i + 1 of the simulated device. The checks use the same array in the same
// order for the first four cameras, so a change here reaches both sides.
const char* const s_pszChannels[] = {"Entrance", "Reception", "Stairs", "Lift hall"};

// The lobby device's password, never written whole into a file of the build.
QString LobbyPassword()
{
    // Joined at run time, so the program file copied into the searched folder does not carry it in
    // one piece. The started copy and the checking process both call this and get the same text.
    return QStringLiteral("Lobby-Demo-") + QString::number(2024);
}

// ---- the program under test -------------------------------------------------------------------

void Shoot(QWidget* pWidget, const QString& strFile)
{
    // grab draws the widget itself, so windows lying over it do not show in the picture. A failed
    // save is only reported here; the checking process notices it by the size of the file.
    DriverSay((pWidget->grab().save(strFile) ? "shot: " : "shot failed: ") + strFile);
}

void AddLobbyToWorld()
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Encoder;
    setup.name = "Lobby DVR";
    setup.deviceType = 65;
    // The address, port and user must agree with what AnswerAddDevice types, or the login to the
    // device finds nothing to answer it.
    setup.address = "192.0.2.10";
    setup.port = 8000;
    setup.serial = "SIM65-LOBBY0001";
    setup.analogCount = 4;
    // The zero channel becomes a fifth camera in the group, which is why the check expects five
    // cameras for four named channels.
    setup.zeroCount = 1;
    setup.alarmInCount = 4;
    setup.alarmOutCount = 2;
    setup.diskCount = 2;
    setup.users.push_back({"admin", LobbyPassword().toStdString()});
    for (int i = 0; i < 4; ++i)
        setup.channels.push_back({i + 1, s_pszChannels[i]});
    std::string strError;
    // A negative result means that the device was not added. The run goes on after the message,
    // and the later checks fail for want of the group.
    if (QuadrelSim::AddDevice(setup, &strError) < 0)
        DriverSay("world: " + QString::fromStdString(strError));
}

void AnswerLogin(CUserLoginDialog* pDialog, const QString& strShots)
{
    // The program folder is new, so the dialog has to be registering its first user. Anything else
    // means that an older database was found, and the dialog is rejected so the run does not wait
    // on it.
    if (!pDialog->IsRegistering())
    {
        DriverSay("dialog: not the first start");
        pDialog->reject();
        return;
    }
    DriverFillLogin(pDialog, "admin", "E2e-Import-1");
    // Taken before the dialog is submitted, while it is still open with its fields filled.
    Shoot(pDialog, strShots + "/01-login.png");
    DriverSubmitLogin(pDialog);
}

void AnswerAddDevice(CAddDvrDialog* pDialog, const QString& strShots)
{
    const std::pair<const char*, QString> fields[] = {{"m_pNickNameLEdit", "Lobby"},
                                                      {"m_pIpLEdit", "192.0.2.10"},
                                                      {"m_pPortLEdit", "8000"},
                                                      {"m_pUserNameLEdit", "admin"},
                                                      {"m_pPasswordLEdit", LobbyPassword()}};
    for (const auto& [pszName, strText] : fields)
    {
        // Fields are found by object name. A renamed one gives a line in the output and the rest
        // are still filled, so the picture shows how far it got.
        if (auto* pField = pDialog->findChild<QLineEdit*>(pszName))
            pField->setText(strText);
        else
            DriverSay(QStringLiteral("add dialog: no field %1").arg(pszName));
    }
    // This check box is what makes the new device's cameras go into a group of their own, which
    // RunImport then looks up by the name "Lobby".
    if (auto* pImport = pDialog->findChild<QCheckBox*>("m_pImportCheck"))
        pImport->setChecked(true);
    Shoot(pDialog, strShots + "/02-add-device.png");
    pDialog->OkButton()->click();
}

void UpdateCameraNames(CImportGroupWidget* pEditor, const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    auto* pTree = qobject_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    // A missing model, a group without a row and a menu that was not made all end in the same null
    // pMenu, so a single test covers the three.
    const QModelIndex groupRow = pTree != nullptr ? pTree->IndexOfGroup(hGroup) : QModelIndex();
    QMenu* pMenu = groupRow.isValid() ? pEditor->PrepareMenu(groupRow) : nullptr;
    if (pMenu == nullptr)
    {
        DriverSay("import: the group is not in the tree");
        return;
    }
    // The group is made both current and selected before the action is triggered, as a click by
    // the operator would leave it, so that the command has the group row to work on.
    pEditor->SetCurrentIndex(groupRow);
    pEditor->GroupView()->selectionModel()->select(groupRow, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    for (QAction* pAction : pMenu->actions())
    {
        // Found by its visible text, so the program has to run with its English texts for this
        // step to work.
        if (pAction->text() == "Update Camera Name")
        {
            pEditor->OnMenuTriggered(pAction);
            break;
        }
    }
    // Reads the names back from the group for the output only; the verdict comes from the database
    // once the program has ended.
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    hGroup->GetStreams(vecStreams);
    for (const auto& hStream : vecStreams)
    {
        Vexmira::StreamInfo info;
        hStream->GetInfo(info);
        DriverSay(QStringLiteral("import: camera ") + info.Name);
    }
}

// Opens the import page, adds the device through its dialog and reports the group it filled.
void RunImport(QWidget* pWindow, const QString& strShots)
{
    CPageMgr* pPages = Vexmira::CSingleton<CPageMgr>::GetInstance();
    pPages->OpenPage(PageType::CameraImport);
    auto* pPage = qobject_cast<CImportStream*>(pPages->FindPage(PageType::CameraImport));
    auto* pAdd = pPage != nullptr ? pPage->findChild<QPushButton*>("m_pAddDeviceBtn") : nullptr;
    if (pAdd == nullptr || !pAdd->isEnabled())
    {
        DriverSay("import: no add button");
        // Ends the program by signal instead of leaving its window open. The checking process
        // accepts only a normal exit, so the program must turn SIGTERM into an orderly end; dying
        // from the signal would count as a failure.
        std::raise(SIGTERM);
        return;
    }
    // Runs the dialog; the hooks answer it and the login's wait dialog.
    pAdd->click();
    // click returns only when the add dialog has been answered and closed, so the group can be
    // looked up right away.
    const Vexmira::CHandle<Vexmira::CGroup> hGroup =
        Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByName("Lobby");
    if (hGroup.IsEmpty())
        DriverSay("import: no group Lobby");
    // Once the group tree shows the group, the operator names its cameras after the device's channels
    // ("Update Camera Name" on the group row), then the page is photographed.
    QPointer<QWidget> pGuard(pWindow);
    // The timers fire later, when the page or the window may be gone. These pointers turn null in
    // that case, and the step is left out.
    QPointer<CImportStream> pPageGuard(pPage);
    QTimer::singleShot(1000, pWindow,
                       [pGuard, pPageGuard, hGroup, strShots]
                       {
                           if (pPageGuard != nullptr && !hGroup.IsEmpty())
                               UpdateCameraNames(pPageGuard->GroupWidget(), hGroup);
                           // A second wait of 1.5 seconds lets the tree repaint with the new names
                           // before the picture is taken, about 2.5 seconds after the add dialog
                           // closed.
                           QTimer::singleShot(1500, pGuard.data(),
                                              [pGuard, strShots]
                                              {
                                                  if (pGuard != nullptr)
                                                      Shoot(pGuard.data(), strShots + "/03-import.png");
                                                  // The checking process searches the output for
                                                  // exactly this line, so it has to be printed before
                                                  // the signal ends the program.
                                                  DriverSay("import: done");
                                                  std::raise(SIGTERM);
                                              });
                       });
}

int RunProgram(int argc, char* argv[], const QString& strShots)
{
    // The hooks are handed over by pointer, so this object must live until VexmiraMain returns; as
    // a local of this function it does.
    VexmiraHooks hooks;
    // Dialogs are told apart by class. A ChaseDialog is left alone, as it is only the wait during
    // a login, and an unexpected dialog is reported and closed so that it cannot hold up the run.
    hooks.onDialog = [strShots](QDialog* pDialog)
    {
        if (auto* pLogin = qobject_cast<CUserLoginDialog*>(pDialog))
            AnswerLogin(pLogin, strShots);
        else if (auto* pAdd = qobject_cast<CAddDvrDialog*>(pDialog))
            AnswerAddDevice(pAdd, strShots);
        else if (qobject_cast<ChaseDialog*>(pDialog) == nullptr)
            DriverReportAndClose(pDialog);
    };
    // The device joins the simulated world after the login, in time for RunImport, which adds it
    // to the program.
    hooks.onLoggedIn = [] { AddLobbyToWorld(); };
    hooks.onMainWindowShown = [strShots](QWidget* pWindow)
    {
        DriverSay("main window shown");
        // The delay lets this hook return and the window settle first, because RunImport blocks
        // inside the add dialog. With the window as context, the call is dropped if the window is
        // destroyed before then.
        QTimer::singleShot(500, pWindow, [pWindow, strShots] { RunImport(pWindow, strShots); });
    };
    return VexmiraMain(argc, argv, &hooks);
}

// ---- the checks -------------------------------------------------------------------------------

int g_iPassed = 0;
// The exit code depends on this count alone: 0 only if it is still 0 at the end.
int g_iFailed = 0;

// Counts and prints but does not stop, so one run reports every failed check.
void Check(bool bOk, const QString& strWhat)
{
    (bOk ? g_iPassed : g_iFailed)++;
    DriverSay((bOk ? "ok: " : "FAILED: ") + strWhat);
}

void CopyFolder(const QString& strFrom, const QString& strTo)
{
    QDirIterator it(strFrom, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString strFile = it.next();
        const QString strTarget = strTo + "/" + QDir(strFrom).relativeFilePath(strFile);
        // QFile::copy does not create folders, so the target's own folder has to be made first.
        // This keeps the subfolders of the source in place.
        QDir().mkpath(QFileInfo(strTarget).absolutePath());
        QFile::copy(strFile, strTarget);
    }
}

QStringList Query(const QString& strDb, const char* pszSql)
{
    QStringList lstRows;
    sqlite3* pDb = nullptr;
    // Opened read-only, so a database the program did not make is not created here by the query.
    // Any failure gives an empty list, which the comparisons then report.
    if (sqlite3_open_v2(strDb.toUtf8().constData(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* pStmt = nullptr;
        if (sqlite3_prepare_v2(pDb, pszSql, -1, &pStmt, nullptr) == SQLITE_OK)
        {
            // Only the first column is read, so each statement has to select the wanted text
            // first.
            while (sqlite3_step(pStmt) == SQLITE_ROW)
                lstRows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(pStmt, 0)));
        }
        // Finalizing a null statement does nothing, and the handle is closed even after a failed
        // open, because SQLite may hand one out in that case too.
        sqlite3_finalize(pStmt);
    }
    sqlite3_close(pDb);
    return lstRows;
}

// Compares raw bytes in every file below the folder, hidden ones included, so the database and the
// logs are covered wherever the program puts them. The text must come in the encoding to look for,
// here UTF-8.
QStringList FilesHolding(const QString& strFolder, const QByteArray& text)
{
    QStringList lstFiles;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            lstFiles << file.fileName();
    }
    return lstFiles;
}

int RunCheck(int argc, char* argv[], bool bKeep)
{
    // Needed for the path of this executable, which is copied below, and for the process class.
    QCoreApplication app(argc, argv);
    QTemporaryDir folder(QDir::tempPath() + "/vx_e2e_import-XXXXXX");
    // With --keep the folder outlives this function, so the database and files can be looked at
    // afterwards.
    folder.setAutoRemove(!bKeep);
    const QString strBin = QStringLiteral(VX_BINARY_DIR) + "/bin";
    const QString strProgram = folder.filePath("vx_e2e_import");
    if (!folder.isValid() || !QFile::copy(QCoreApplication::applicationFilePath(), strProgram))
    {
        DriverSay("FAILED: no program folder");
        return 1;
    }
    for (const char* pszFile : {"Setup.xml", "Module.xml"})
        QFile::copy(strBin + "/" + pszFile, folder.filePath(pszFile));
    for (const char* pszFolder : {"maintain", "media", "translations", "ChannelPicture"})
        CopyFolder(strBin + "/" + pszFolder, folder.filePath(pszFolder));
    // Beside this program and not in the temporary folder, so the pictures are still there once
    // that folder is deleted.
    const QString strShots = QCoreApplication::applicationDirPath() + "/shots";
    QDir().mkpath(strShots);
    const QStringList lstShots{"01-login.png", "02-add-device.png", "03-import.png"};
    // Pictures from an earlier run are deleted first; otherwise an old file would pass the size
    // check although this run took none.
    for (const QString& strShot : lstShots)
        QFile::remove(strShots + "/" + strShot);

    QProcess program;
    program.setWorkingDirectory(folder.path());
    // Error output goes straight to the terminal, and only standard output is read here, so
    // lstLines holds standard output alone.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The copy takes the --run branch in main and becomes the program under test.
    program.start(strProgram, {"--run", strShots});
    QStringList lstLines;
    QElapsedTimer timer;
    timer.start();
    const bool bStarted = program.waitForStarted(10000);
    // No event loop runs here; the waiting calls move the process along. The loop ends when the
    // copy exits or after 240 seconds.
    while (bStarted && program.state() != QProcess::NotRunning && timer.elapsed() < 240000)
    {
        program.waitForReadyRead(200);
        while (program.canReadLine())
        {
            const QString strLine = QString::fromUtf8(program.readLine()).trimmed();
            lstLines << strLine;
            DriverSay("  " + strLine);
        }
    }
    // Reached only on a timeout. A killed process does not count as a normal exit, so the first
    // check below fails and a hang cannot pass.
    if (program.state() != QProcess::NotRunning)
    {
        program.kill();
        program.waitForFinished(5000);
    }
    // Collects whole lines that arrived between the last read in the loop and the end of the
    // process, where "import: done" may well be.
    while (program.canReadLine())
        lstLines << QString::fromUtf8(program.readLine()).trimmed();

    Check(bStarted && program.exitStatus() == QProcess::NormalExit, "the program ran and ended by itself");
    Check(lstLines.contains("import: done"), "the import page finished");
    const QString strDb = folder.filePath("NetSys.db");
    // One camera per online channel of the device (the zero channel too), each named "Lobby_<channel>".
    const QStringList lstCameras = Query(strDb, "SELECT Name FROM TInfo_Stream ORDER BY LSH;");
    QStringList lstExpected;
    // The expected names come from the database itself, joined to the channels and in the same
    // order as the cameras, so the zero channel's name need not be known here.
    for (const QString& strChannel : Query(strDb, "SELECT c.Name FROM TInfo_Stream s JOIN TInfo_Channel c ON "
                                                  "c.LSH = s.ChannelLSH ORDER BY s.LSH;"))
        lstExpected << "Lobby_" + strChannel;
    QStringList lstNamed;
    for (const char* pszChannel : s_pszChannels)
        lstNamed << QStringLiteral("Lobby_") + pszChannel;
    // Four analog channels and one zero channel make 5. The first four are also compared with the
    // fixed names, since names that agree only with the channel table could both be wrong.
    Check(lstCameras.size() == 5 && lstCameras == lstExpected && lstCameras.mid(0, 4) == lstNamed,
          "cameras in the database: " + lstCameras.join(", "));
    // Compares the whole list, so a second group fails the check just as a missing one does.
    Check(Query(strDb, "SELECT Name FROM TInfo_Group;") == QStringList{"Lobby"}, "the group Lobby");
    // The size of a file that does not exist is 0, so one test covers a missing picture and an
    // empty one.
    for (const QString& strShot : lstShots)
        Check(QFileInfo(strShots + "/" + strShot).size() > 0, "shot " + strShot);
    // Runs after the program has ended, when it can no longer write to the folder, and before the
    // temporary folder is removed on return.
    const QStringList lstHolding = FilesHolding(folder.path(), LobbyPassword().toUtf8());
    Check(lstHolding.isEmpty(), "no file holds the device password " + lstHolding.join(", "));
    Check(!lstLines.join('\n').contains(LobbyPassword()), "the output does not show the device password");
    if (bKeep)
        DriverSay("kept: " + folder.path());
    DriverSay(QStringLiteral("%1 passed, %2 failed").arg(g_iPassed).arg(g_iFailed));
    return g_iFailed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // The form RunCheck uses to start the copy; the usage text does not mention it. It is tested
    // first because the rule below would refuse its two arguments.
    if (argc == 3 && std::strcmp(argv[1], "--run") == 0)
    {
        const QString strShots = QString::fromLocal8Bit(argv[2]);
        return RunProgram(argc, argv, strShots);
    }
    const bool bKeep = argc == 2 && std::strcmp(argv[1], "--keep") == 0;
    if (argc > 1 && !bKeep)
    {
        std::fprintf(stderr, "usage: %s [--keep]\n", argv[0]);
        // Wrong arguments give 2, which keeps them apart from failed checks, which give 1.
        return 2;
    }
    return RunCheck(argc, argv, bKeep);
}
