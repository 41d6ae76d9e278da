#pragma once
// A Setup.xml in the test's own folder naming the devices of the keyboard ports, loaded as the
// program's settings.

#include "Public/ClientConfigList.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Port n + 1 is the nth device. False when the file cannot be written or read.
inline bool LoadKeyboardPorts(const QDir& folder, const QStringList& devices)
{
    QString strText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n";
    for (int i = 0; i < devices.size(); ++i)
        strText +=
            QStringLiteral("<KeyboardPort%1><Value>%2</Value></KeyboardPort%1>\n").arg(i + 1).arg(devices[i]);
    strText += "</Setup>\n";
    QFile file(folder.filePath("Setup.xml"));
    if (!file.open(QIODevice::WriteOnly) || file.write(strText.toUtf8()) < 0)
        return false;
    file.close();
    return Vexmira::CSingleton<ClientConfigList>::GetInstance()->Load(file.fileName());
}
