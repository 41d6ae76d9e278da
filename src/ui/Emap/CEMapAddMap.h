#pragma once

#include "Public/CBaseDialog.h"

#include <memory>

namespace Ui
{
class CEMapInputInfo;
}

// Names a group's map and chooses its picture file. The picture stays where it is; the page stores
// the path. OK checks the name and that the file is a picture the page can show.
class CEMapAddMap : public CBaseDialog
{
    Q_OBJECT

public:
    // The stored path field holds 256 bytes.
    static constexpr int kMaxPathBytes = 256;

    explicit CEMapAddMap(QWidget* pParent = nullptr);
    ~CEMapAddMap() override;

    void SetMapName(const QString& strName);
    void SetMapPath(const QString& strPath);
    QString GetMapName() const;
    QString GetMapPath() const;

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    std::unique_ptr<Ui::CEMapInputInfo> m_pUi;
};
