#pragma once
// The library's configuration panel: a sketch of the scene with the channel's rules drawn on it and
// the rule list beside it.

#include <QString>
#include <QWidget>

#include <vector>

namespace Tessvia
{

struct RuleView
{
    QString strName;
    QString strKind;
    bool bEnabled = true;
};

class CTessviaPanel : public QWidget
{
public:
    explicit CTessviaPanel(QWidget* pParent);

    void ShowChannel(const QString& strAddress, int iChannel, const std::vector<RuleView>& vecRules);
    void ShowStream(int iSource);
    std::vector<std::string> Lines() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void PaintScene(QPainter& painter, const QRectF& scene) const;
    void PaintRules(QPainter& painter, const QRectF& list) const;

    QString m_strChannel;
    std::vector<RuleView> m_vecRules;
    QString m_strStream;
};

} // namespace Tessvia
