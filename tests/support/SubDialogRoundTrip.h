#pragma once
// The byte oracle of a settings sub-dialog: its opener copies a record into it, runs exec() and copies
// the record back only on OK. A row seeds the record with a legal random pattern (a device record
// through PokeConfig), opens the dialog over a copy, edits it with QTest and presses a button:
// - OK after the edit: the record differs from the seed only at the row's offsets (and somewhere);
// - OK unchanged: byte-identical;
// - Cancel or the title bar's close after the edit: the copy and the record stay as they were.
// A device record must also stay on the device as seeded: the opener writes it, not the dialog.
// A dialog that writes the device itself (finish) hands back what the device holds after it.
// Dialog issues add rows:
//   const bool s_bRows = AddSubDialogRows({...});
// and run them with RunSubDialogRow (each outcome an AssertionResult, so a test can also show that a
// faulty dialog fails).
#include "support/DevcfgRoundTrip.h"

#include "Public/CBaseDialog.h"
#include "Public/CPushButton.h"

#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

enum class SubDialogEnd
{
    EditedOk,
    UnchangedOk,
    EditedCancel,
    EditedClose,
};

struct SubDialogRow
{
    std::string strName;
    int iProfile = 196; // the device type of the world's device (device records)
    // The device record the opener reads (its get command and channel); 0: a record of nSize bytes
    // that is the row's own.
    uint32_t nCommand = 0;
    int32_t iChannel = -1;
    size_t nSize = 0;
    // Writes legal random values into the record (a size word stays as it is).
    std::function<void(std::mt19937& rng, std::vector<uint8_t>& record)> pattern;
    // Builds the dialog over the opener's copy; the copy lives until the dialog is gone.
    std::function<QDialog*(QWidget* pParent, std::vector<uint8_t>& copy)> open;
    // The opener's copy back on OK; empty: the dialog wrote its changes into the copy itself.
    std::function<void(QDialog& dialog, std::vector<uint8_t>& copy)> handBack;
    // The operator's edits, with QTest on the dialog's widgets.
    std::function<void(QDialog& dialog)> edit;
    std::vector<size_t> vecOffsets; // where the edit may change the record
    // A dialog that stores the device record itself (its own Save): the row ends it its own way, its
    // exec() result is not read, and what it hands back is what the device holds afterwards.
    std::function<void(QDialog& dialog, SubDialogEnd end)> finish;
};

inline void PrintTo(const SubDialogRow& row, std::ostream* pStream)
{
    *pStream << row.strName;
}

inline std::vector<SubDialogRow>& SubDialogRows()
{
    return RegisteredRows<SubDialogRow>();
}

inline bool AddSubDialogRows(std::vector<SubDialogRow> vecRows)
{
    return RegisterRows(std::move(vecRows));
}

inline const char* SubDialogEndName(SubDialogEnd end)
{
    switch (end)
    {
    case SubDialogEnd::EditedOk:
        return "edit, OK";
    case SubDialogEnd::UnchangedOk:
        return "OK unchanged";
    case SubDialogEnd::EditedCancel:
        return "edit, Cancel";
    case SubDialogEnd::EditedClose:
        return "edit, close";
    }
    return "";
}

namespace SubDialogRoundTripDetail
{

// Clicks the button a base dialog shows for that end; a plain dialog is ended as the button would.
inline void Press(QDialog& dialog, SubDialogEnd end)
{
    const bool bOk = end == SubDialogEnd::EditedOk || end == SubDialogEnd::UnchangedOk;
    if (auto* pBase = qobject_cast<CBaseDialog*>(&dialog))
    {
        CPushButton* pButton = bOk                                ? pBase->OkButton()
                               : end == SubDialogEnd::EditedClose ? pBase->CloseButton()
                                                                  : pBase->CancelButton();
        if (pButton != nullptr && pButton->isVisible())
        {
            QTest::mouseClick(pButton, Qt::LeftButton);
            return;
        }
    }
    if (bOk)
        dialog.accept();
    else if (end == SubDialogEnd::EditedClose)
        dialog.close();
    else
        dialog.reject();
}

inline std::string Offsets(const std::vector<size_t>& vecOffsets)
{
    std::ostringstream text;
    for (size_t i = 0; i < vecOffsets.size() && i < 16; ++i)
        text << (i ? "," : "") << vecOffsets[i];
    if (vecOffsets.size() > 16)
        text << ",... (" << vecOffsets.size() << ")";
    return text.str();
}

} // namespace SubDialogRoundTripDetail

// One run of the row on the device `id` of the world (unused for a record of the row's own).
inline ::testing::AssertionResult RunSubDialogRow(const SubDialogRow& row, int id, SubDialogEnd end,
                                                  uint32_t nSeed = 7)
{
    using namespace SubDialogRoundTripDetail;
    const std::string strWhere =
        row.strName + " (" + SubDialogEndName(end) + ", seed " + std::to_string(nSeed) + ")";
    // The seed: a device record as the device holds it, else zeros; then the row's pattern.
    std::vector<uint8_t> vecRecord(row.nSize, 0);
    if (row.nCommand != 0 && !QuadrelSim::PeekConfig(id, row.nCommand, row.iChannel, &vecRecord))
        return ::testing::AssertionFailure() << strWhere << ": the device has no record " << row.nCommand;
    std::mt19937 rng(nSeed);
    if (row.pattern)
        row.pattern(rng, vecRecord);
    if (row.nCommand != 0)
    {
        if (!QuadrelSim::PokeConfig(id, row.nCommand, row.iChannel, vecRecord))
            return ::testing::AssertionFailure() << strWhere << ": the pattern was not taken";
        // The opener reads the record as the device holds it now.
        QuadrelSim::PeekConfig(id, row.nCommand, row.iChannel, &vecRecord);
    }
    const std::vector<uint8_t> vecSeed = vecRecord;

    QWidget parent;
    parent.show();
    std::vector<uint8_t> vecCopy = vecRecord;
    std::unique_ptr<QDialog> pDialog(row.open(&parent, vecCopy));
    if (!pDialog)
        return ::testing::AssertionFailure() << strWhere << ": the dialog did not open";
    bool bStayedOpen = false;
    QPointer<QDialog> guard(pDialog.get());
    QTimer::singleShot(0, pDialog.get(),
                       [&, guard]
                       {
                           if (guard.isNull())
                               return;
                           if (end != SubDialogEnd::UnchangedOk && row.edit)
                               row.edit(*guard);
                           if (guard.isNull())
                               return;
                           if (row.finish)
                               row.finish(*guard, end);
                           else
                               Press(*guard, end);
                           // A button that leaves the dialog up would hang exec().
                           if (!guard.isNull() && guard->isVisible())
                           {
                               bStayedOpen = true;
                               guard->done(QDialog::Rejected);
                           }
                       });
    const int iResult = pDialog->exec();
    if (bStayedOpen)
        return ::testing::AssertionFailure() << strWhere << ": the dialog stayed open";
    const bool bOk = end == SubDialogEnd::EditedOk || end == SubDialogEnd::UnchangedOk;
    if (row.finish)
    {
        // The device's record is the one handed back; the checks below read it.
        pDialog.reset();
        QuadrelSim::PeekConfig(id, row.nCommand, row.iChannel, &vecRecord);
    }
    else if ((iResult == QDialog::Accepted) != bOk)
        return ::testing::AssertionFailure() << strWhere << ": exec() returned " << iResult;
    else if (iResult == QDialog::Accepted)
    {
        if (row.handBack)
            row.handBack(*pDialog, vecCopy);
        vecRecord = vecCopy;
    }
    else if (vecCopy != vecSeed)
        return ::testing::AssertionFailure() << strWhere << ": the dialog wrote its copy at "
                                             << Offsets(CRoundTripAccess::ChangedOffsets(vecSeed, vecCopy));
    pDialog.reset();

    if (row.nCommand != 0 && !row.finish)
    {
        std::vector<uint8_t> vecDevice;
        QuadrelSim::PeekConfig(id, row.nCommand, row.iChannel, &vecDevice);
        if (vecDevice != vecSeed)
            return ::testing::AssertionFailure()
                   << strWhere << ": the dialog changed the device's record at "
                   << Offsets(CRoundTripAccess::ChangedOffsets(vecSeed, vecDevice));
    }
    const std::vector<size_t> vecChanged = CRoundTripAccess::ChangedOffsets(vecSeed, vecRecord);
    if (end != SubDialogEnd::EditedOk)
    {
        if (!vecChanged.empty())
            return ::testing::AssertionFailure()
                   << strWhere << ": the record changed at " << Offsets(vecChanged);
        return ::testing::AssertionSuccess();
    }
    std::vector<size_t> vecStray;
    for (const size_t nAt : vecChanged)
        if (std::find(row.vecOffsets.begin(), row.vecOffsets.end(), nAt) == row.vecOffsets.end())
            vecStray.push_back(nAt);
    if (!vecStray.empty())
        return ::testing::AssertionFailure() << strWhere << ": stray writes at " << Offsets(vecStray);
    if (row.edit && vecChanged.empty())
        return ::testing::AssertionFailure() << strWhere << ": the edit did not reach the record";
    return ::testing::AssertionSuccess();
}

// Every end of the row, in order; the first failure.
inline ::testing::AssertionResult RunSubDialogRowAllEnds(const SubDialogRow& row, int id, uint32_t nSeed = 7)
{
    for (const SubDialogEnd end : {SubDialogEnd::EditedOk, SubDialogEnd::UnchangedOk,
                                   SubDialogEnd::EditedCancel, SubDialogEnd::EditedClose})
    {
        ::testing::AssertionResult result = RunSubDialogRow(row, id, end, nSeed);
        if (!result)
            return result;
    }
    return ::testing::AssertionSuccess();
}
