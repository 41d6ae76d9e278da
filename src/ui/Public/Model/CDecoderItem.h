#pragma once

#include "InfoMgr/CHandle.h"

#include <QStandardItem>

namespace Vexmira
{
class CDecoder;
}

// A decoder's row in the TV-wall decoder tree: its name and the decoder node kind.
class CDecoderItem : public QStandardItem
{
public:
    // The handle is read, not kept.
    explicit CDecoderItem(const Vexmira::CHandle<Vexmira::CDecoder>& hDecoder);
};
