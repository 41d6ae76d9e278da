#pragma once

#include "InfoMgr/CHandle.h"

#include <QStandardItem>

#include <memory>

namespace Vexmira
{
class CHotSpot;
class CObserverBridge;
class CStream;
} // namespace Vexmira

// A camera row of the group tree. It follows its camera's link through the Qt bridge and hands each
// notification to its model on the GUI thread.
class CStreamItem : public QStandardItem
{
public:
    explicit CStreamItem(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    ~CStreamItem() override;

    Vexmira::CHandle<Vexmira::CStream> GetStream() const { return m_hStream; }
    Vexmira::CHandle<Vexmira::CHotSpot> GetHotSpot() const { return m_hHotSpot; }
    void SetHotSpot(const Vexmira::CHandle<Vexmira::CHotSpot>& hHotSpot);
    // The camera icon of its state: online or offline.
    void ShowCameraIcon();
    // Shows the image at the path. An icon set again unchanged would still make every view of the
    // model lay the row out anew, so the row is left alone when it shows that image already.
    void ShowIcon(const QString& strPath);

private:
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    Vexmira::CHandle<Vexmira::CHotSpot> m_hHotSpot;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
    // The image last shown and the icon made of it; an icon set by other means has another key.
    QString m_strIconPath;
    qint64 m_llIconKey = 0;
};
