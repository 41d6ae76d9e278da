#pragma once

#include "Pages/Config/Frame/CConfigPage.h"
#include "Pages/Config/Frame/CRecordPair.h"

#include <functional>
#include <utility>

class QWidget;

namespace Vexmira
{
class CRemoteConfigApp;
} // namespace Vexmira

namespace Ui
{
class NVRWndConfig;
} // namespace Ui

// A configuration block of the NVR: the working copy the pages edit and the copy last read from or
// accepted by the NVR. A block is sent only after it was read: a failed read leaves zeros that must
// never overwrite the NVR's settings.
template <class T> struct CNVRBlock : CRecordPair<T>
{
    bool bRead = false;

    bool NeedsSend() const { return bRead && this->Differs(); }
};

// A page class of the NVR dialog: it reads and writes its own blocks on the dialog's login and reaches
// the dialog's form. The dialog still drives its visit and its save (Fetch, Show, Read, Save), so the
// page describes no rows; its texts stay in the dialog's context.
class CNvrPage : public CConfigPage
{
public:
    // What a page asks of its dialog.
    struct Host
    {
        QWidget* pDialog = nullptr; // the parent of the page's dialogs and notices
        Vexmira::CRemoteConfigApp* pApp = nullptr;
        std::function<int()> userID;
        std::function<int()> deviceType;
        std::function<void()> readFailed; // a block the page needs could not be read: the page goes off
        bool* pRebootNeeded = nullptr;    // set by a write the NVR applies only after a reboot
    };

    CNvrPage(const char* pszName, Ui::NVRWndConfig& ui, Host host)
        : CConfigPage(pszName), m_ui(ui), m_host(std::move(host))
    {
    }

    void Describe(PageTable& /*table*/) override {}

protected:
    void ReadFailed() const
    {
        if (m_host.readFailed)
            m_host.readFailed();
    }

    Ui::NVRWndConfig& m_ui;
    Host m_host;
};
