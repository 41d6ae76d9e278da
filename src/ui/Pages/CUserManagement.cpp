/*
 * Sets up the user management page with a placeholder and reports its page type.
 */
#include "CUserManagement.h"

#include "PagePlaceholder.h"

#include "Frame/PageTypes.h"

CUserManagement::CUserManagement(QWidget* pParent) : CBaseFrame(pParent)
{
    AddPagePlaceholder(this, PageType::UserManagement);
}

int CUserManagement::GetPageType()
{
    return PageType::UserManagement;
}
