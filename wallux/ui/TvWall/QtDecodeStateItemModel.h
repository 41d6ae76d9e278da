#pragma once

#include <QStandardItemModel>

namespace Wallux
{

// The decoding-state list: eight read-only columns from the channel number to the CPU load.
class QtDecodeStateItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit QtDecodeStateItemModel(QObject* pParent = nullptr);
};

} // namespace Wallux
