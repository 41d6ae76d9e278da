#pragma once

#include "CGroupModel.h"

// The TV wall's own copy of the group tree, changed like the other group trees.
class CTvwallStreamModel : public CGroupModel
{
    Q_OBJECT

public:
    explicit CTvwallStreamModel(QObject* pParent = nullptr) : CGroupModel(pParent) {}
};
