/*
 * Forces the vexmira_ui resource object into the link and registers it with Qt's resource system.
 */
#include "VxUiResources.h"

#include <QtCore/qresource.h>

void VxInitUiResources()
{
    Q_INIT_RESOURCE(vexmira_ui);
}
