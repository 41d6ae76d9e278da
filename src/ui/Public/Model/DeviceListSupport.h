#pragma once

#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>

// The three cells of a device or decoder row and the address cell's sort key.
QList<QStandardItem*> MakeDeviceRow(const char* pszName, const char* pszAddress, const char* pszSerial,
                                    int iLoginType, int iMaxNamedLoginType);
// Writes the address cell by the login type: 0 sorts by the padded IPv4 form.
void SetAddressCell(QStandardItemModel* pModel, const QModelIndex& index, const char* pszAddress,
                    int iLoginType, int iMaxNamedLoginType);
// Three columns with their titles, aligned left.
void SetDeviceHeaders(QStandardItemModel* pModel, const QStringList& lstTitles);
