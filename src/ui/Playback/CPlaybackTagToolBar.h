#pragma once
// The floating tool bar of the playback page's tags: quick add, custom add, the tag list and close.

#include <QDialog>

#include <memory>

namespace Ui
{
class CPlaybackTagToolBarClass;
}

class CPlaybackTagToolBar : public QDialog
{
    Q_OBJECT

public:
    explicit CPlaybackTagToolBar(QWidget* pParent = nullptr);
    ~CPlaybackTagToolBar() override;

signals:
    void SignalDefaultAddTag();
    void SignalCustomAddTag();
    void SignalEditTag();
    void SignalHideTag();

public slots:
    void OnEnableAddTag(bool bEnable);

private:
    std::unique_ptr<Ui::CPlaybackTagToolBarClass> m_pUi;
};
