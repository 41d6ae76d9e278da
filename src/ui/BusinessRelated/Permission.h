#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/UserMgr/RightKind.h"

class QString;
class QWidget;

namespace Vexmira
{
class CGroup;
class CStream;
} // namespace Vexmira

// The UI's questions about the logged-in user's rights, asked again on every call. Camera kinds are
// asked for the camera's key, client kinds for the whole client. The checking forms tell the operator
// why they refuse; the Has forms only answer.

// Only in this notify mode a refused camera right is shown to the operator.
constexpr int NOTIFY_SHOW = 2;

bool g_CheckStreamPermission(Vexmira::RightKind iKind, const Vexmira::CHandle<Vexmira::CStream>& hStream,
                             QWidget* pParent, int iNotifyMode);
bool g_HasStreamPermission(Vexmira::RightKind iKind, const Vexmira::CHandle<Vexmira::CStream>& hStream);
// Only the e-map configuration (402) is refused with a notice.
bool g_CheckPermission(Vexmira::RightKind iKind, QWidget* pParent);
bool g_HasPermission(Vexmira::RightKind iKind);
bool g_CheckPreviewPermission(const Vexmira::CHandle<Vexmira::CStream>& hStream, QWidget* pParent);
// Every camera of the group needs the preview right; an empty group passes.
bool g_CheckGroupPreviewPermission(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, QWidget* pParent);

// The operator's refusal text of a camera kind; empty for the kinds that have none.
QString g_GetStreamPermissionMessage(Vexmira::RightKind iKind);
