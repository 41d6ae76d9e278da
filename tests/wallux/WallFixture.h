/*
 * Puts the wall library, whose objects are process-wide singletons, into a known state before each
 * test and empties it again afterwards. SetUp installs host callbacks that lead from a stream to a
 * channel and from a channel to a device, both answered out of one shared camera map that
 * HostCamera and HostStream fill. Decoders and matrices are made twice, first in the simulator and
 * then as library records with the same address, so that the login meets a device. Monitors come
 * last, because binding one needs a decoder whose outputs can be looked up.
 */
#pragma once
// A wall over the simulated world: decoders held by the library, cameras the host knows, monitors bound
// to decoder outputs and the rights of a user who may operate the wall.

#include "DecoderWorldFixture.h"

#include "module/CWallRights.h"
#include "module/CallBack/CDeviceChannelCallBack.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/CallBack/CSMSCallBack.h"
#include "module/CallBack/CSystemParamCallBack.h"
#include "module/ClientLanguage.h"
#include "module/DecRc/DECRCCDecoderMgr.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ScreenMgr/CBigScreenMgr_Base.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

// The cameras the host hands the library: stream n is channel 100 + n of device 200 + n.
struct tagHostCamera
{
    // Address and password are cut to the size of the fixed arrays in tagDeviceData when DeviceOf
    // copies them.
    std::string Address;
    std::string Password;
    int LoginType = 0;
    // Number of the channel on the camera itself, handed out as ChannelNo; it has nothing to do
    // with the key 100 + n.
    uint8_t Channel = 1;
};

// Most helpers are static because the host callbacks are plain function pointers that carry no
// object. The list of waits is the one piece of state this class keeps per test object.
class WallWorld : public DecoderWorld
{
protected:
    static constexpr const char* kCameraPassword = "Cam-pw-31";

    void SetUp() override
    {
        // The base is set up first and torn down last, so all the steps of this class run inside
        // its lifetime.
        DecoderWorld::SetUp();
        // The map is static and TearDown leaves it filled, so without this a stream of an earlier
        // test would still resolve.
        Cameras().clear();
        auto& rights = *Vexmira::CSingleton<Wallux::CWallRights>::GetInstance();
        rights.SetTVWallRight(true);
        rights.SetScreenManageRight(true);
        // The three callbacks below need no object: they read the static camera map or answer with
        // a constant.
        Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance()->SetGetChannelByStreamCallBack(
            &ChannelOf);
        Vexmira::CSingleton<Wallux::CDeviceChannelCallBack>::GetInstance()->SetFindDeviceAndChannelCallBack(
            &DeviceOf);
        Vexmira::CSingleton<Wallux::CSystemParamCallBack>::GetInstance()->SetGetSystemParamDataCallBack(
            &Params);
        Wallux::SetClientLanguageProperty(0);
        // The last error lives in the wall singleton; overwriting it keeps LastError from
        // reporting what an earlier test left behind.
        Wall().SetErrorCode(5, 0, 0);
        // The wait after a lost answer passes on the world's clock.
        BigScreens().SetWaitFunction(
            [this](int iMs)
            {
                // A wait of 500 ms is stored as 500 and moves the simulated clock by 500, so a
                // test can check the waits without sleeping.
                m_vecWaits.push_back(iMs);
                QuadrelSim::AdvanceClock(iMs);
            });
        QuadrelSim::PauseClock();
    }

    void TearDown() override
    {
        // The installed function captured this. It must go before the fixture object is destroyed,
        // or a later wait would write into a dead m_vecWaits.
        BigScreens().SetWaitFunction({});
        // Monitors hold the keys of decoder outputs, so they go before the decoding resources and
        // the matrices.
        Monitors().RemoveAll();
        Wallux::DECRCCDecoderMgr::GetInstance().RemoveAll();
        Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->ReleaseAll();
        auto& rights = *Vexmira::CSingleton<Wallux::CWallRights>::GetInstance();
        rights.SetTVWallRight(false);
        rights.SetScreenManageRight(false);
        // Left registered, the callbacks would go on answering for the next fixture from the
        // cameras still in the map.
        Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance()->SetGetChannelByStreamCallBack(
            nullptr);
        Vexmira::CSingleton<Wallux::CDeviceChannelCallBack>::GetInstance()->SetFindDeviceAndChannelCallBack(
            nullptr);
        Vexmira::CSingleton<Wallux::CSystemParamCallBack>::GetInstance()->SetGetSystemParamDataCallBack(
            nullptr);
        DecoderWorld::TearDown();
    }

    // The join screens a decoder's or matrix's big-screen manager holds.
    template <typename Handle> static std::vector<Wallux::tagJoinScreenData> JoinScreens(const Handle& hOwner)
    {
        // A template serves here because decoder and matrix handles are different types that share
        // just the GetBigScreenMgr call. The owner is dereferenced without a check, so pass a
        // handle that can be pinned.
        std::vector<Wallux::tagJoinScreenData> vec;
        hOwner->GetBigScreenMgr()->GetJoinScreens(vec);
        return vec;
    }

    static Wallux::DECRCCDecoderMgr& Rcs() { return Wallux::DECRCCDecoderMgr::GetInstance(); }
    static Wallux::CTvwallCtrl& Wall() { return *Vexmira::CSingleton<Wallux::CTvwallCtrl>::GetInstance(); }
    static Wallux::BigScreenCtrl& BigScreens()
    {
        return *Vexmira::CSingleton<Wallux::BigScreenCtrl>::GetInstance();
    }
    // The next join store reaches the device, but its answer is lost (error 10).
    static void LoseTheNextJoinAnswer()
    {
        // Function and command are both given, since the function name alone would not tell a join
        // store from another configuration store.
        QuadrelSim::Fault fault;
        fault.function = "QDR_SetDVRConfig";
        fault.command = QDR_SET_JOIN_CFG;
        fault.error = 10;
        fault.lostAnswer = true;
        QuadrelSim::InjectFault(fault);
    }
    static Wallux::CTvwallCtrlCenter& Centre()
    {
        return *Vexmira::CSingleton<Wallux::CTvwallCtrlCenter>::GetInstance();
    }
    static Wallux::CMonitorInfoMgr& Monitors()
    {
        return *Vexmira::CSingleton<Wallux::CMonitorInfoMgr>::GetInstance();
    }

    // Keyed by stream number. Being a function-local static, it is built on first use and can be
    // reached from the static callbacks.
    static std::map<int, tagHostCamera>& Cameras()
    {
        static std::map<int, tagHostCamera> s_cameras;
        return s_cameras;
    }

    // A camera in the world and the host's stream for it.
    static Wallux::tagStreamData HostCamera(int iStream, const std::string& strAddress,
                                            const std::string& strName,
                                            const std::string& strHostPassword = kCameraPassword)
    {
        QuadrelSim::DeviceSetup camera;
        camera.kind = QuadrelSim::DeviceKind::Camera;
        camera.name = strName;
        camera.address = strAddress;
        camera.deviceType = 31;
        // The simulated camera gets kCameraPassword whatever strHostPassword says. Passing another
        // password therefore changes just the host's copy, which gives a camera whose stored login
        // does not match.
        camera.users = {{kUser, kCameraPassword}};
        std::string strError;
        QuadrelSim::AddDevice(camera, &strError);
        return HostStream(iStream, {strAddress, strHostPassword});
    }

    static Wallux::tagStreamData HostStream(int iStream, const tagHostCamera& camera)
    {
        // Storing the same stream number again replaces the earlier camera. No device is added to
        // the world here, so a test can describe a camera that does not exist there.
        Cameras()[iStream] = camera;
        Wallux::tagStreamData stream;
        stream.LSH = iStream;
        stream.SMSLSH = -1;
        return stream;
    }

    // Stream 7 with the default channel gives channel key 107, device key 207 and channel number
    // 1. An unknown stream returns false and leaves the output untouched.
    static bool WALLUX_CALLBACK ChannelOf(int32_t iStream, Wallux::tagChannelData* pChannel)
    {
        const auto it = Cameras().find(iStream);
        if (it == Cameras().end())
            return false;
        pChannel->LSH = 100 + iStream;
        pChannel->DeviceLSH = 200 + iStream;
        pChannel->ChannelNo = it->second.Channel;
        return true;
    }

    // The library asks by channel key, so the offset is taken off to get back to the stream:
    // channel 107 is stream 7, and the device key 207 agrees with what ChannelOf reported.
    static bool WALLUX_CALLBACK DeviceOf(int32_t iChannel, Wallux::tagDeviceData* pDevice,
                                         Wallux::tagChannelData*)
    {
        const auto it = Cameras().find(iChannel - 100);
        if (it == Cameras().end())
            return false;
        pDevice->LSH = 200 + it->first;
        // strncpy below stops one byte short of the array, so this zero fill is what ends an
        // address that had to be cut.
        std::memset(pDevice->Address, 0, sizeof(pDevice->Address));
        std::strncpy(pDevice->Address, it->second.Address.c_str(), sizeof(pDevice->Address) - 1);
        std::strncpy(pDevice->UserName, kUser, sizeof(pDevice->UserName) - 1);
        std::strncpy(pDevice->UserPwd, it->second.Password.c_str(), sizeof(pDevice->UserPwd) - 1);
        pDevice->Port = 8000;
        pDevice->LoginType = it->second.LoginType;
        return true;
    }

    // Sets the cycle time alone and leaves the other parameters as the caller passed them.
    static bool WALLUX_CALLBACK Params(Wallux::SYSTEM_PARAM_DATA* pParam)
    {
        pParam->TVWallCycleTime = 20;
        return true;
    }

    // A decoder in the world and in the library, logged in, with its decoding resources.
    Wallux::CHandle<Wallux::CDecoder> WallDecoder(const std::string& strAddress, int iType,
                                                  int* pWorldId = nullptr)
    {
        // The device has to be in the world before the login below. Address and type go into both
        // the simulated device and the library record, so the two agree.
        const int iId = AddWorld(DecoderSetup(strAddress, iType, ""));
        if (pWorldId != nullptr)
            *pWorldId = iId;
        Wallux::tagDecoderData rec = Record("decoder " + strAddress, strAddress);
        rec.SubSysType = static_cast<uint16_t>(iType);
        auto hDecoder = Add(rec);
        // ASSERT macros need a function returning void, so a failed login is recorded here and the
        // helper still returns its handle. TryPin comes first because the handle is dereferenced
        // right after it.
        EXPECT_TRUE(hDecoder.TryPin() && hDecoder->Login());
        Centre().AddDecoderRc(hDecoder);
        return hDecoder;
    }

    // A matrix of the world and of the library: type-132 boards in slots 1 .. n at prefix.11, .12, ...,
    // each a decoder of the library logged in, with the matrix's resource object logged in so that the
    // boards' tables registered in slot order.
    struct tagWallMatrix
    {
        Wallux::CHandle<Wallux::CMatrixDev> Matrix;
        std::vector<Wallux::CHandle<Wallux::CDecoder>> Boards; // slot i + 1
        // Runs parallel to Boards: index 0 is the simulator's id of the board in slot 1.
        std::vector<int> BoardWorldIds;
        int WorldId = -1;
    };
    tagWallMatrix WallMatrix(int iKey, const std::string& strPrefix, int iBoards,
                             const std::function<void(QuadrelSim::DeviceSetup&)>& fnEdit = {},
                             int iResolution = 1)
    {
        tagWallMatrix matrix;
        QuadrelSim::DeviceSetup setup = DecoderSetup(strPrefix + ".1", QuadrelSim::MATRIX_DEVICE_TYPE, "");
        std::vector<QuadrelSim::DeviceSetup> vecBoards;
        for (int i = 1; i <= iBoards; ++i)
        {
            vecBoards.push_back(DecoderSetup(strPrefix + "." + std::to_string(10 + i), 132, ""));
            // One slot entry is added per board, in the same order as vecBoards, so entry i - 1
            // describes the board in slot i.
            QuadrelSim::DecoderSlotSetup slot;
            slot.channels = 4;
            slot.outputs = 1;
            setup.decoderSlots.push_back(slot);
        }
        setup.bigScreens = 4;
        // Runs after the defaults and before the matrix is created, so it can override the slots
        // or the number of big screens. It sees the matrix setup but not the boards' own setups.
        if (fnEdit)
            fnEdit(setup);
        std::string strError;
        matrix.WorldId = QuadrelSim::AddMatrix(setup, vecBoards, &strError);
        EXPECT_GT(matrix.WorldId, 0) << strError;
        // AddMatrix returns just the matrix's id, so the boards' ids are looked up by address and
        // port.
        for (const QuadrelSim::DeviceSetup& board : vecBoards)
            matrix.BoardWorldIds.push_back(QuadrelSim::FindDevice(board.address, board.port));
        Wallux::tagMatrixData rec;
        rec.Lsh = iKey;
        Vexmira::CopyFixedText(rec.MatrixName, "matrix " + strPrefix);
        Vexmira::CopyFixedText(rec.Identifier, "MX-" + strPrefix);
        Vexmira::CopyFixedText(rec.DeviceIP, strPrefix + ".1");
        Vexmira::CopyFixedText(rec.UserName, kUser);
        Vexmira::CopyFixedText(rec.UserPwd, kPassword);
        rec.Port = 8000;
        Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->AddMatrix(rec, matrix.Matrix);
        EXPECT_TRUE(matrix.Matrix.TryPin() && matrix.Matrix->Login());
        // The matrix's resources are added before those of the boards, which refer to the matrix
        // through Lsh_Matrix.
        Centre().AddMatrixRc(matrix.Matrix);
        for (int i = 1; i <= iBoards; ++i)
        {
            Wallux::tagDecoderData board = Record("board " + strPrefix + "/" + std::to_string(i),
                                                  strPrefix + "." + std::to_string(10 + i));
            board.SubSysType = 132;
            // Matrix key and slot tie the board to its matrix. Slots count from 1, so the board in
            // slot 3 ends up in Boards[2].
            board.Lsh_Matrix = iKey;
            board.SlotNum = i;
            board.DecodingResolution = iResolution;
            auto hBoard = Add(board);
            EXPECT_TRUE(hBoard.TryPin() && hBoard->Login());
            Centre().AddDecoderRc(hBoard);
            matrix.Boards.push_back(hBoard);
        }
        // Logged in once the loop has added the boards. The lookup is tested first, so pRc is not
        // dereferenced when no resource object is found.
        Wallux::DECRCCMatrix* pRc = nullptr;
        EXPECT_TRUE(Wallux::DECRCCDecoderMgr::GetInstance().FindMatrixRc(iKey, pRc) && pRc->Login());
        return matrix;
    }

    // A normal monitor at (row, column) of background 1, bound to the output.
    static Wallux::MONITORINFO_ID BoundMonitor(const Wallux::CHandle<Wallux::CDecoder>& hDecoder,
                                               int iOutputNo, int iRow = 0, int iColumn = 0, int iType = 1)
    {
        // The cell and the data describe the same place; type 1 is built from the cell, other
        // types are added straight from the data.
        Wallux::tagMonitorCreateData cell;
        cell.OwnerKey = 1;
        cell.Row = iRow;
        cell.Column = iColumn;
        Wallux::tagMonitorData data;
        data.MonitorType = iType;
        data.BackGroundLsh = 1;
        data.Row = iRow;
        data.Column = iColumn;
        // Other kinds stand on the cell without the members a builder would ask for.
        const Wallux::MONITORINFO_ID id =
            iType == 1 ? Vexmira::CSingleton<Wallux::CScreenBuilder>::GetInstance()->BuildMonitor(cell)
                       : Monitors().AddMonitorInfo(iType, data);
        Wallux::CHandle<Wallux::CDecOutput> hOutput;
        hDecoder->GetOutputByNo(iOutputNo, hOutput);
        // If the output cannot be pinned, the monitor is still bound to the requested number, but
        // with -1 as the output key.
        const auto pInfo = Monitors().GetMonitorInfo(id);
        pInfo->SetOutput(Data(hDecoder).LSH, iOutputNo, hOutput.TryPin() ? hOutput->GetOutputData()->LSH : -1,
                         Data(hDecoder).SlotNum);
        return id;
    }

    // Bytes of an unexpected length are not copied in part; the caller then gets an all-zero
    // configuration, in which windowMode is 0.
    static QDR_MATRIX_DISPLAY_CFG_V41 Display(int iWorldId, int iOutputNo)
    {
        const std::vector<uint8_t> vecBytes = QuadrelSim::PeekDisplayCfg(iWorldId, iOutputNo);
        QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
        if (vecBytes.size() == sizeof(cfg))
            std::memcpy(&cfg, vecBytes.data(), sizeof(cfg));
        return cfg;
    }

    // Returns copies in journal order, so the result stays usable after the journal is cleared.
    static std::vector<QuadrelSim::JournalEntry> Calls(const std::string& strFunction)
    {
        std::vector<QuadrelSim::JournalEntry> vecCalls;
        for (const auto& entry : QuadrelSim::Journal())
        {
            if (entry.function == strFunction)
                vecCalls.push_back(entry);
        }
        return vecCalls;
    }

    // (source, code) of the wall's last error.
    static std::pair<int, uint32_t> LastError() { return {Wall().GetErrorSource(), Wall().GetErrorNumber()}; }

    // Milliseconds of each wait in the order they were asked for. GoogleTest makes a new fixture
    // object per test, so the list starts empty.
    std::vector<int> m_vecWaits;
};
