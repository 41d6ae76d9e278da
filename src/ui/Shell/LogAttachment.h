#pragma once

#include <QModelIndex>
#include <QString>

#include <cstdint>

class QWidget;

// Opens the snapshot or clip of a log row whose action cell is a button: in the owner's picture
// viewer or player, made on first use. A missing record or file shows its path followed by the
// given text. With bFileIds the player gets the row's device, group and camera keys, so snapshots
// taken while the clip plays are recorded for that camera.
void OpenLogAttachment(QWidget* pOwner, const QModelIndex& index, const QString& strMissing, bool bFileIds);
// Shows the snapshot of the record in the owner's picture viewer, made on first use; -1 shows nothing.
// A missing record or file shows its path (empty without a record) followed by the given text.
void OpenSnapshotFile(QWidget* pOwner, int32_t iSnapshotLSH, const QString& strMissing);
