#pragma once

#include <QEvent>

// The program's own event numbers; each is meant for one kind of receiver.
namespace VxEvent
{
// A module event carrier, a new alarm or an error entry of the event list.
constexpr QEvent::Type ModuleEvent = static_cast<QEvent::Type>(1000);
// An ended alarm, or device-log rows.
constexpr QEvent::Type AlarmEnded = static_cast<QEvent::Type>(1001);
constexpr QEvent::Type RecordFileRows = static_cast<QEvent::Type>(1002);
constexpr QEvent::Type SnapshotRows = static_cast<QEvent::Type>(1003);
constexpr QEvent::Type UpdateResult = static_cast<QEvent::Type>(1100);
constexpr QEvent::Type UpdateResult2 = static_cast<QEvent::Type>(1101);
// The same numbers carry network-flow reports of the first and the second card to the device popup.
constexpr QEvent::Type MainCardFlow = UpdateResult;
constexpr QEvent::Type SecondCardFlow = UpdateResult2;
constexpr QEvent::Type OpenPage = static_cast<QEvent::Type>(1102);
constexpr QEvent::Type SelectPageTab = static_cast<QEvent::Type>(1103);
constexpr QEvent::Type KeyboardAction = static_cast<QEvent::Type>(1106);
constexpr QEvent::Type EventSearchRows = static_cast<QEvent::Type>(1107);
// A batch of local log rows, posted by the log page to itself.
constexpr QEvent::Type LocalLogRows = ModuleEvent;
// A chart view renders again; the time lines add a code of their own (1000 + code).
constexpr int UpdateBase = 1000;
// The picture loader handled one channel.
constexpr QEvent::Type PictureReady = static_cast<QEvent::Type>(1120);
} // namespace VxEvent
