#pragma once
// The NVR and server pages over a fresh application folder and the simulated world: "root" signed in,
// the shared models built, notices readable.

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Pages/Devices/CAddNvrDialog.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/NVRModel.h"
#include "Public/Model/SMSModel.h"
#include "support/DiscoverableDevice.h"
#include "ui_devices/DevicesTestFixture.h"

#include <QDialog>
#include <QSignalSpy>

// Rejects any modal dialog that opens while it lives, and says whether one did.
class CModalWatch : public QObject
{
public:
    CModalWatch()
    {
        connect(&m_timer, &QTimer::timeout, this,
                [this]
                {
                    if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    {
                        m_bSeen = true;
                        pDialog->reject();
                    }
                });
        m_timer.start(10);
    }
    bool Seen() const { return m_bSeen; }

private:
    QTimer m_timer;
    bool m_bSeen = false;
};

class CNvrSmsFixture : public CDevicesFixture
{
protected:
    static constexpr const char* NvrPassword = "nvr-pw";

    static Vexmira::CNVRMgr* NVRs() { return Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance(); }
    static NVRModel* NVRList()
    {
        return qobject_cast<NVRModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::NVRModelKey));
    }

    // An NVR of the world that answers discovery, not registered.
    static void AddWorldNVR(const std::string& strAddress, const std::string& strSerial)
    {
        AddWorld(DiscoverableSetup(strAddress, PORT, strSerial, NvrPassword, "rc", 0x9F00,
                                   QuadrelSim::DeviceKind::NVR));
    }

    // Registered and listed, as the page shows NVRs added before it.
    static Vexmira::CHandle<Vexmira::CNVR> ListNVR(const std::string& strName, const std::string& strAddress)
    {
        const Vexmira::CHandle<Vexmira::CNVR> hNVR = AddNVR(strName, strAddress);
        if (!hNVR.IsEmpty())
            NVRList()->AddNVR(hNVR);
        return hNVR;
    }

    // The texts of the notices shown while the spy listened.
    static QStringList Shown(const QSignalSpy& spy)
    {
        QStringList lstShown;
        for (const QList<QVariant>& args : spy)
            lstShown << args.at(0).toString();
        return lstShown;
    }

    static Vexmira::CSMSMgr* Servers() { return Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance(); }
    static SMSModel* ServerList()
    {
        return qobject_cast<SMSModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::SMSModelKey));
    }

    // A stream-media server of the world, reachable or not.
    static void AddWorldServer(const std::string& strAddress, bool bReachable = true)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::StreamServer;
        setup.address = strAddress;
        setup.port = 554;
        setup.reachable = bReachable;
        AddWorld(setup);
    }

    // "Gate camera" of an encoder in the group "Site", and the models rebuilt to show it.
    static Vexmira::CHandle<Vexmira::CStream> AddGateCamera()
    {
        AddWorld(EncoderSetup("192.0.2.22"));
        const auto hDevice = AddByAddress("gate encoder", "192.0.2.22");
        if (hDevice.IsEmpty() || !(hDevice->IsLogin() || hDevice->Login()))
            return {};
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        hDevice->GetChannels(vecChannels);
        const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("Site");
        if (vecChannels.empty() || hGroup.IsEmpty())
            return {};
        const auto hStream = hGroup->AddStream(vecChannels.front(), -1);
        if (hStream.IsEmpty() || !hStream->SetName("Gate camera"))
            return {};
        BuildModels();
        return hStream;
    }

    static int32_t ServerOf(const Vexmira::CHandle<Vexmira::CStream>& hStream)
    {
        Vexmira::StreamInfo info{};
        hStream->GetInfo(info);
        return info.SMSLSH;
    }

    // Frees every model object and loads them again, in start-up order, as a restart of the program.
    static void ReloadModule()
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        Vexmira::CGroupMgr* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
        pGroups->Release();
        Servers()->Release();
        Manager()->Clear();
        Manager()->Init();
        Servers()->Init();
        pGroups->Init();
        BuildModels();
    }

    static bool LoggedIn(const std::string& strName)
    {
        const auto hNVR = NVRs()->GetNVRByName(strName);
        return !hNVR.IsEmpty() && hNVR->IsLogin();
    }
};
