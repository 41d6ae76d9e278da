#pragma once

#include "InfoMgr/CHandle.h"

#include <QStandardItemModel>

#include <vector>

namespace Vexmira
{
class CDecoder;
}

// The program's decoders with their outputs, as the TV-wall control knew them at its creation; only
// the outputs' availability changes afterwards.
class TvwallGroupModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit TvwallGroupModel(QObject* pParent = nullptr);

private:
    std::vector<Vexmira::CHandle<Vexmira::CDecoder>> m_vecDecoders;
};
