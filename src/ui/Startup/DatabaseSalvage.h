#pragma once
// Salvage of a damaged database into a fresh copy of the shipped one, and the check that a file
// has the shipped shape before it may take the program database's place. Nothing of a damaged or
// imported file's stored schema is ever run: only its rows are read, through bound statements.

#include <QString>

// Copies what can be read of each shipped table from the damaged file into the target (a copy of the
// shipped database), skipping damaged spans; a table read to no row keeps the shipped rows, and the
// target keeps its own version. False when the damaged file cannot be opened at all.
bool SalvageRows(const QString& damaged, const QString& target);

// True when the file is sound (integrity and foreign keys) and holds exactly the shipped database's
// tables, indexes, views and triggers, each as the shipped one defines it.
bool HasShippedShape(const QString& file, const QString& shipped);
