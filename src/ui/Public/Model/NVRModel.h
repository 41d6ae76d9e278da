#pragma once

#include <QStandardItemModel>

#include <vector>

namespace Vexmira
{
class CNVR;
template <typename T> class CHandle;
} // namespace Vexmira

// The NVRs in two columns (name, address), in the NVR manager's order at creation; AddNVR appends
// one added later.
class NVRModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit NVRModel(QObject* pParent = nullptr);
    ~NVRModel() override;

    // False for an empty handle.
    bool AddNVR(const Vexmira::CHandle<Vexmira::CNVR>& hNVR);
    // Empty out of range.
    Vexmira::CHandle<Vexmira::CNVR> GetNVR(int iRow) const;
    int FindNVR(const Vexmira::CHandle<Vexmira::CNVR>& hNVR) const;

private:
    std::vector<Vexmira::CHandle<Vexmira::CNVR>> m_vecNVRs;
};
