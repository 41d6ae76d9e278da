#pragma once

#include "CJobStop.h"
#include "module/DecRc/DECRCCDecoder.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"

#include "Public/CNoncopyable.h"
#include <quadrel/Quadrel.h>

#include <QByteArray>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// One 12-byte member entry of a join: position (255 none), slot, output number.
using tagJoinEntry = std::array<uint8_t, 12>;

// A decoder join's device round trip as a value: prepared on the GUI thread with copies of what the
// device needs, carried out on a worker, finished on the GUI thread. The worker touches nothing else.
struct tagDecoderJoinJob
{
    int32_t LoginId = -1;
    int DecoderLsh = -1;
    int ScreenIndex = -1;
    int OutputNo = -1;
    QDR_JOIN_CFG Join{};
    // The pacing after a store whose answer was lost, for tests; empty, the job pauses on its stop.
    std::function<void(int)> Wait;
    // The page's cancel or close cuts the pause short, and the lost answer is not read back.
    std::shared_ptr<CJobStop> Stop = std::make_shared<CJobStop>();
    // Filled by the round trip.
    bool Stored = false;
    int MainValue = 0;
    int Error = 0; // -1: the main output decodes no channel to join on
};

// A matrix join in the same way; the main board's output, unless the matrix picks it itself, is written
// on the worker before the join, after the windows of the board that gave up its decoding for the main
// output are cleared.
struct tagMatrixJoinJob
{
    int32_t LoginId = -1;
    int MatrixLsh = -1;
    int ScreenNo = -1;
    int MainValue = 0;
    QDR_JOIN_CFG Join{};
    std::vector<tagRcClear> BoardClears;
    std::optional<tagOutputConfigJob> MainOutput;
    std::function<void(int)> Wait;
    std::shared_ptr<CJobStop> Stop = std::make_shared<CJobStop>();
    // Filled by the round trip: the error of a board clear that failed, and whether the join was stored.
    int ClearError = 0;
    bool Stored = false;
};

// A join cleared on its device as a value for a worker: read back, disabled and stored again; a matrix's
// main output, when one was prepared, is cleared after it.
struct tagJoinClearJob
{
    int32_t LoginId = -1;
    int Channel = -1;
    bool Matrix = false;
    std::optional<tagOutputConfigJob> MainOutput;
    // The answer: whether the join was read and the clear taken, and the main slot the join named.
    bool Read = false;
    bool Cleared = false;
    int MainSlot = 0;
};

// A decoder's join read as a value for a worker.
struct tagJoinReadJob
{
    int32_t LoginId = -1;
    int Channel = -1;
    QDR_JOIN_CFG Join{};
    bool Read = false;
};

// A big screen's changed settings stored on its decoder, as a value for a worker in the same way.
struct tagScreenModifyJob
{
    int32_t LoginId = -1;
    int ScreenIndex = -1;
    QDR_JOIN_CFG Join{};
    std::function<void(int)> Wait;
    std::shared_ptr<CJobStop> Stop = std::make_shared<CJobStop>();
    bool Stored = false;
};

// A scene command (switch, initialise) or a scene's new name for a decoder, as a value for a worker.
struct tagSceneJob
{
    int32_t LoginId = -1;
    int SceneNo = 0;
    int Command = 0; // QDR_MatrixSceneControl's command; 0 renames the scene to Name
    QByteArray Name;
    bool Done = false;
};

// A stand-alone decoder's window stored (opened, moved, closed) or raised over the others, as a value
// for a worker. A raise reads the decoder's windows and writes them back with new layers; with Close the
// raised window is then closed on the top layer, so the windows over it come down one layer.
struct tagDecWindowJob
{
    int32_t LoginId = -1;
    int DecoderLsh = -1;
    int WndNo = 0;
    int Layer = 0;
    bool Raise = false;
    bool Close = false;
    QDR_DEC_WINDOW_CFG Cfg{};
    // Filled by the round trip: the windows a raise moved and their new layers.
    bool Done = false;
    std::array<bool, 32> Moved{};
    std::array<uint32_t, 32> NewLayers{};
};

// A stand-alone decoder's outputs placed on its wall and its open windows, read on a worker.
struct tagDecoderScreenJob
{
    int32_t LoginId = -1;
    int DecoderLsh = -1;
    std::vector<uint32_t> Outputs;
    // Filled by the round trip.
    bool Read = false;
    std::vector<std::pair<int, QDR_OUTPUT_WALL_POS>> Splices;
    std::vector<std::pair<int, QDR_DEC_WINDOW_CFG>> Windows;
};

// Carries out the operations of joined screens, their rove windows and a decoder's scenes on the devices,
// and records what was joined in the big-screen managers. Holds no state but the tests' wait after a
// store whose answer was lost. GUI thread only, except the round trips of the job records, which are
// static and touch the devices alone (and log in a board whose output they write).
class BigScreenCtrl : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<BigScreenCtrl>;

public:
    // The record has room for this many members.
    static constexpr size_t MAX_JOIN_ENTRIES = 101;
    static constexpr int LOST_ANSWER_WAIT_MS = 1000;

    virtual ~BigScreenCtrl() = default;

    // The wait after a join store that failed with error 10; tests advance the world clock instead. Empty
    // restores the pause on the job's stop.
    void SetWaitFunction(std::function<void(int)> fnWait);

    int32_t GetMatrixUserID(int iMatrixLsh);
    int32_t GetDecoderUserID(int iDecoderLsh);

    // Joined screens.
    bool GetJoinScreenInfo_Matrix(int iMatrixLsh, int iScreenNo, QDR_JOIN_CFG* pJoin);
    bool GetJoinScreenInfo(int iDecoderLsh, int iScreenIndex, QDR_JOIN_CFG* pJoin);
    // The one above in two steps: Prepare on the GUI thread (nothing without the right or the login), the
    // read on any thread.
    std::optional<tagJoinReadJob> PrepareJoinRead(int iDecoderLsh, int iScreenIndex);
    static void RunJoinRead(tagJoinReadJob& job);
    bool SetDecoderJoinConfig_Matrix(int iMatrixLsh, int iScreenNo, const tagRowColumn& rowColumn,
                                     const std::vector<tagJoinEntry>& vecEntries, int* pMainSlot,
                                     int* pMainValue, int* pMainDisplayNo);
    bool SetJoinMainOutput(int iMatrixLsh, int iSlot, int iValue, bool bClear);
    // The write of SetJoinMainOutput as a value for a worker; nothing without the board or its output.
    std::optional<tagOutputConfigJob> PrepareJoinMainOutput(int iMatrixLsh, int iSlot, int iValue,
                                                            bool bClear);
    bool ClearJoinConfig_Matrix(int iMatrixLsh, int iScreenNo);
    bool SetDecoderJoinConfig_Decoder(const MONITORINFO_ID& mainId, int iScreenIndex,
                                      const tagRowColumn& rowColumn,
                                      const std::vector<tagJoinEntry>& vecEntries, int* pMainValue,
                                      int* pMainOutputNo, int* pError);
    bool ClearJoinConfig_Decoder(int iDecoderLsh, int iScreenIndex);
    bool ModifyDecoderScreenInfo(int iDecoderLsh, int iScreenIndex, QDR_JOIN_CFG* pJoin);

    // SetDecoderJoinConfig_Decoder in its three steps, for a page that runs the round trip on a worker.
    std::optional<tagDecoderJoinJob> PrepareDecoderJoin(const MONITORINFO_ID& mainId, int iScreenIndex,
                                                        const tagRowColumn& rowColumn,
                                                        const std::vector<tagJoinEntry>& vecEntries);
    static void RunDecoderJoin(tagDecoderJoinJob& job);
    bool FinishDecoderJoin(const tagDecoderJoinJob& job);
    // SetDecoderJoinConfig_Matrix in the same way.
    std::optional<tagMatrixJoinJob> PrepareMatrixJoin(int iMatrixLsh, int iScreenNo,
                                                      const tagRowColumn& rowColumn,
                                                      const std::vector<tagJoinEntry>& vecEntries,
                                                      int iMainSlot, int iMainValue);
    static void RunMatrixJoin(tagMatrixJoinJob& job);
    bool FinishMatrixJoin(const tagMatrixJoinJob& job, int* pMainSlot, int* pMainValue, int* pMainDisplayNo);
    // The device's part of the clears for a worker: nothing without the right or the login. A matrix's
    // main output is cleared in the same round trip when iMainSlot names its board (the matrix does not
    // pick it itself); the big-screen manager's entry is the caller's.
    std::optional<tagJoinClearJob> PrepareJoinClear(bool bMatrix, int iOwner, int iScreenNo, int iMainSlot);
    static void RunJoinClear(tagJoinClearJob& job);
    // ModifyDecoderScreenInfo in the same way; the round trip leaves the device's answer in job.Join.
    std::optional<tagScreenModifyJob> PrepareScreenModify(int iDecoderLsh, int iScreenIndex,
                                                          const QDR_JOIN_CFG& join);
    static void RunScreenModify(tagScreenModifyJob& job);

    // Rove windows on big screens; device kind 2 matrix, 7 decoder.
    bool GetRoveScreenInfo(int iMatrixLsh, int iScreenNo, QDR_ALL_WINDOWS_CFG* pWindows);
    bool GetDecodeRoveScreenInfo(int iDecoderLsh, int iChannel, QDR_ALL_WINDOWS_CFG* pWindows);
    bool OpenRoveWindow(int iKey, int iChannel, int iInput, int iLayer, const QRect& rcWindow,
                        const QRect& rcScreen, int iKind);
    bool MoveRoveWindow(int iKey, int iChannel, int iLayer, const QRect& rcWindow, const QRect& rcScreen,
                        int iKind);
    bool ClearRoveWindowByLayerIdex(int iKey, int iChannel, int iLayer, int iKind);
    bool RaiseRoveWindow(int iMatrixLsh, int iChannel, int iLayer);

    // Windows of a stand-alone decoder; rectangles in its own units.
    bool GetDecoderBigScreenInfo(int iDecoderLsh,
                                 std::vector<std::pair<int, QDR_OUTPUT_WALL_POS>>& vecSplices,
                                 std::vector<std::pair<int, QDR_DEC_WINDOW_CFG>>& vecWindows);
    // The same in two steps: Prepare on the GUI thread (nothing when refused before the device), the
    // round trip on any thread.
    std::optional<tagDecoderScreenJob> PrepareDecoderBigScreenInfo(int iDecoderLsh);
    static void RunDecoderBigScreenInfo(tagDecoderScreenJob& job);
    bool OpenRove_Decoder(int iDecoderLsh, int iLayer, int iWndNo, const QRect& rcWindow);
    bool MoveRoveWindow_Decoder(int iDecoderLsh, int iLayer, int iWndNo, const QRect& rcWindow);
    bool CloseRove_Decoder(int iDecoderLsh, int iLayer, int iWndNo);
    bool RaiseRoveWindow_Decoder(const MONITORINFO_ID& roveId);
    // The four above in three steps: Prepare on the GUI thread (nothing when refused before the device),
    // the round trip on any thread, Finish writes a raise's layers into the rove windows.
    std::optional<tagDecWindowJob> PrepareDecoderWindow(int iDecoderLsh, int iLayer, int iWndNo,
                                                        const QRect& rcWindow, bool bOpen);
    std::optional<tagDecWindowJob> PrepareRaise_Decoder(const MONITORINFO_ID& roveId);
    // A rove window closed: raised to the top first when it is not there.
    std::optional<tagDecWindowJob> PrepareRoveClose_Decoder(const MONITORINFO_ID& roveId);
    static void RunDecoderWindow(tagDecWindowJob& job);
    // Writes the layers a raise moved into the rove windows still on the wall (also when a close after
    // the raise failed); true when the device took the whole job.
    bool FinishDecoderWindow(const tagDecWindowJob& job);

    // Scenes of a decoder.
    bool GetDecoderSceneInfo(const CHandle<CDecoder>& hDecoder,
                             std::vector<std::pair<int, QDR_DEC_SCENE_CFG>>& vecScenes);
    bool SetDecoderSceneRename(int iDecoderLsh, int iSceneNo, const QString& strName);
    bool SetDecoderSceneControl(int iDecoderLsh, int iSceneNo, int iCommand);
    // The two above in two steps: Prepare on the GUI thread (nothing when refused before the device),
    // the round trip on any thread.
    std::optional<tagSceneJob> PrepareSceneRename(int iDecoderLsh, int iSceneNo, const QString& strName);
    std::optional<tagSceneJob> PrepareSceneControl(int iDecoderLsh, int iSceneNo, int iCommand);
    static void RunScene(tagSceneJob& job);
    bool GetDecoderCurrentScene(int iDecoderLsh, int* pSceneNo);

private:
    BigScreenCtrl();

    bool CheckRight(bool bScreen);
    static bool StoreJoin(int32_t iLoginId, int iChannel, QDR_JOIN_CFG& join, bool bReadBack,
                          const char* pSetText, const char* pGetText, const std::function<void(int)>& fnWait,
                          CJobStop& stop);
    bool RoveLoginId(int iKey, int iKind, int32_t* pLoginId);
    static bool StoreDecoderWindow(int32_t iLoginId, int iWndNo, const QDR_DEC_WINDOW_CFG& cfg,
                                   const char* pName);

    std::function<void(int)> m_fnWait;
};

} // namespace Wallux
