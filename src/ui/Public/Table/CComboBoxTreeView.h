#pragma once

#include "CTableView.h"

// A plain tree for pop-ups: no root decoration, no row lines, no header.
class CComboBoxTreeView : public CTreeView
{
    Q_OBJECT

public:
    CComboBoxTreeView();
};
