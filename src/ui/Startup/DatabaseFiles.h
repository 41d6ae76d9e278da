#pragma once
// The two database files of the program folder and their maintenance: checks, putting a staged or
// shipped copy in place, upgrades and imports through the database tools, and the repair of a
// malformed program database. Each operation returns true on success; an error text argument is
// assigned a translated reason on failure.

#include "DataProcess/CDatabaseVersion.h"

#include <QString>
#include <QStringList>

// What a version read found in a file.
enum class DatabaseFileState
{
    Missing,    // no file of that name
    Unreadable, // it exists but cannot be opened or read now (rights, a lock): left as it is
    Invalid,    // readable, but no database of a valid version
    Malformed,  // a database whose image is damaged
    Valid,
};

// The folder the database files lie in: the application folder with its trailing "/".
QString DatabaseFolder();

// The program database's state; its version in out when valid.
DatabaseFileState ReadNetSysState(Vexmira::CDatabaseVersion* pVersion = nullptr);

bool IsNetSysDbUsable();
bool IsNetSysDbWritable();
bool CopyNetSysBenchmark(QString& strError);
// A staged file counts only when marked complete ("maintain/<name>.complete" beside it): imports and
// upgrades build it under "<name>.part" and mark it once it is whole and synced.
bool IsStagedNetSysReady();
bool ReplaceNetSysWithStaged(QString& strError);
bool IsNetSysUpgradeNeeded();
bool UpgradeNetSysDb(QString& strError);
bool ImportNetSysDb(QString& strError, const QString& strFile);
bool ImportLegacyMdb(QString& strError, const QString& strFile);
bool IsNetSysDbFile(const QString& strFile);
// Rebuilds a malformed program database into NetSys.db.repair.bak; the next start puts it in place.
bool RepairNetSysDb(QString& strError);
// At start, before any connection: a repaired file waiting takes the program database's place, which
// is kept as NetSys.db.damaged. True when nothing waits or the swap is done.
bool SwapInRepairedNetSys(QString& strError);

bool IsStagedResourceSysReady();
bool ReplaceResourceSysWithStaged(QString& strError);
bool IsResourceSysUpgradeNeeded();
bool UpgradeResourceSysDb(QString& strError);
bool ImportResourceSysDb(QString& strError, const QString& strFile);
bool IsResourceSysDbFile(const QString& strFile);

// The database tool named by the settings, as an absolute path beside the program. Only a plain name
// of letters, digits, ".", "_" and "-" is taken (a trailing ".exe" dropped); anything else gives the
// default tool.
QString DatabaseToolPath();
QString ValidatedToolName(const QString& strName);
// Runs a tool as the tools are run: its input closed at once, at most the time-out; its exit code, 0
// when it did not start or end in time (a tool still running is ended).
int RunDatabaseTool(const QString& strProgram, const QStringList& args);
// For tests: the time-out of every tool run, 30000 ms by default (0 restores it).
void SetDatabaseToolTimeout(int iMilliseconds);
