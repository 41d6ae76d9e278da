#pragma once

#include "ui/WallTreeSupport.h"

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <vector>

namespace Vexmira
{
class CObserverBridge;
}

namespace Wallux
{

// A decoder row of the scene tree (kind 1).
class CDecoderGroupItem : public QStandardItem
{
public:
    explicit CDecoderGroupItem(const HDecoder& hDecoder);
    HDecoder GetDecoder() const { return m_hDecoder; }

private:
    HDecoder m_hDecoder;
};

// A scene the decoder keeps (kind 2), numbered 1 to 4.
class CDecoderSceneItem : public QStandardItem
{
public:
    CDecoderSceneItem(const QString& strName, int iSceneNo);
    int GetSceneNo() const { return m_iSceneNo; }
    const QString& GetSceneName() const { return m_strName; }
    void SetSceneName(const QString& strName) { m_strName = strName; }

private:
    QString m_strName;
    int m_iSceneNo;
};

// The scene tree of the TV-wall page: the decoders of sub-system type 706 with the scenes they keep, the
// active one marked. Like the decoder tree it follows its decoders on the GUI thread.
class TvwallSceneModelEx : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int SCENE_DECODER_TYPE = 706;

    explicit TvwallSceneModelEx(QObject* pParent = nullptr);
    ~TvwallSceneModelEx() override;

    virtual int AddDecoder(const HDecoder& hDecoder);
    int RefreshScenes(const HDecoder& hDecoder);
    bool RemoveSceneRows(const HDecoder& hDecoder);
    void RemoveDecoder(const HDecoder& hDecoder);
    bool GetItemKind(const QModelIndex& index, int& iKind) const;
    bool ResetSceneIcons(QStandardItem* pDecoderItem);
    void SetSceneSelected(QStandardItem* pSceneItem);
    void RenameSceneItem(QStandardItem* pItem, const QString& strName);
    // Whether any decoder of the manager is of type 706; the page shows its scene tree then.
    bool UpdateSceneTreeVisible();
    int FindDecoderRow(const HDecoder& hDecoder) const;

    void OnDecoderEvent(const HDecoder& hDecoder, int iEvent);

signals:
    void RefreshDecoderScene(const Wallux::HDecoder& hDecoder, int iUnused);
    void ModifyDecoderScene(const Wallux::HDecoder& hDecoder);
    // The page re-evaluates whether it shows the scene tree.
    void SceneTreeVisibleChanged(bool bVisible);

private slots:
    void OnRefreshDecoderSceneSlot(const Wallux::HDecoder& hDecoder, int iUnused);
    void OnModifyDecoderSceneSlot(const Wallux::HDecoder& hDecoder);

private:
    void AddDecoderGroupItem(const HDecoder& hDecoder, int iRow);
    void AddSceneItem(const QString& strName, int iSceneNo, int iCurrent, int iRow,
                      const QModelIndex& decoderIndex);
    enum class SceneRead
    {
        Read,
        NoList,
        // Only asked about with bNeedCurrent: then no scene row is added.
        NoCurrent,
    };
    SceneRead AddScenes(const HDecoder& hDecoder, int iRow, bool bNeedCurrent);

    std::vector<HDecoder> m_vecDecoders;
    std::map<HDecoder, std::unique_ptr<Vexmira::CObserverBridge>> m_mapBridges;
};

} // namespace Wallux
