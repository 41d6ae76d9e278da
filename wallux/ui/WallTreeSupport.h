#pragma once

#include "module/DecoderMgr/CDecoder.h"

#include <QMetaType>
#include <QString>

#include <cstring>
#include <functional>
#include <memory>

namespace Vexmira
{
class CObservable;
class CObserverBridge;
} // namespace Vexmira

class QObject;

namespace Wallux
{

using HDecoder = CHandle<CDecoder>;

// What the library's trees share: the kind role, the icons and the one way their rows hear the model.
namespace WallTree
{

constexpr int KIND_ROLE = Qt::UserRole + 1;
constexpr int ONLINE_ROLE = Qt::UserRole + 100;

inline const char* const ICON_GROUP = ":images/Import/GroupList/group.png";
inline const char* const ICON_SCENE_DECODER = ":images/Import/GroupList/yuan.png";
inline const char* const ICON_CAMERA = ":/images/public/TreeView/camera.png";
inline const char* const ICON_CAMERA_OFF = ":/images/public/TreeView/camera_dis.png";
inline const char* const ICON_CAMERA_PLAYING = ":/images/public/TreeView/camera_playing.png";

// A fixed text field as the trees show it (UTF-8, cut at its terminator or its size).
template <size_t N> QString Text(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, N)));
}

// The decoder's name; empty for a decoder that is gone.
QString DecoderName(const HDecoder& hDecoder);

// Registers the handle types under the library's own names, once.
void RegisterMetaTypes();

// Follows a subject: each notification's code is read on the notifying thread and handed to fnEvent on
// the receiver's (GUI) thread, queued. Destroying the bridge stops it.
std::unique_ptr<Vexmira::CObserverBridge> Follow(Vexmira::CObservable* pSubject,
                                                 std::function<int32_t()> fnRead, QObject* pReceiver,
                                                 std::function<void(int)> fnEvent);

// Stops a bridge at once and frees it at the next turn of the event loop: it may be the one delivering.
void Retire(std::unique_ptr<Vexmira::CObserverBridge> pBridge);

} // namespace WallTree
} // namespace Wallux

Q_DECLARE_METATYPE(Wallux::HDecoder)
