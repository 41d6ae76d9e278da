/*
 * Paints the configuration panel from three pieces of state: the channel text, the rule list and
 * the stream line. ShowChannel and ShowStream only replace that state and call update(), so the
 * drawing happens later, when Qt delivers the paint event. paintEvent then lays out the header,
 * the scene, the rule cards and the stream line from top to bottom. Lines reports the same state
 * as plain text and needs no painting.
 */
#include "CTessviaPanel.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <iterator>

namespace Tessvia
{

namespace
{

// One colour per rule, in rule order, in the scene and in the list alike.
const QColor kRuleColours[] = {QColor(245, 196, 66), QColor(229, 83, 75), QColor(77, 182, 214)};
const QColor kBackground(38, 43, 51);
const QColor kHeader(52, 59, 70);
const QColor kText(226, 230, 236);
const QColor kDimText(150, 158, 170);

// The texts come from the analysis library's own catalogue when the host installed it.
QString Text(const char* pszSource)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the look-up misses.
    // Without a translation Qt returns the source text.
    return QCoreApplication::translate("Tessvia::CTessviaPanel", pszSource);
}

QColor RuleColour(size_t i)
{
    // The colours repeat after the third: index 3 gives 3 % 3 = 0, the first colour again.
    return kRuleColours[i % std::size(kRuleColours)];
}

} // namespace

CTessviaPanel::CTessviaPanel(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("TessviaPanel");
    // Qt no longer clears the background before a paint event, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_strChannel = Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "No channel"));
}

void CTessviaPanel::ShowChannel(const QString& strAddress, int iChannel,
                                const std::vector<RuleView>& vecRules)
{
    // The channel number fills %1 first and the address goes in last, so a percent sign inside the
    // address is not taken for a place marker.
    m_strChannel =
        Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "Channel %1 on %2")).arg(iChannel).arg(strAddress);
    m_vecRules = vecRules;
    update();
}

void CTessviaPanel::ShowStream(int iSource)
{
    // Any value but 0 reads as the sub stream; TessviaSetStreamSource lets only 0 and 1 through.
    m_strStream = iSource == 0
                      ? Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "Rules drawn on the main stream"))
                      : Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "Rules drawn on the sub stream"));
    update();
}

std::vector<std::string> CTessviaPanel::Lines() const
{
    std::vector<std::string> vecLines{m_strChannel.toStdString()};
    for (const RuleView& rule : m_vecRules)
    {
        // One arg call with all three texts substitutes them in a single pass, so a name holding
        // "%2" stays as it is.
        vecLines.push_back(QStringLiteral("%1: %2, %3")
                               .arg(rule.strName, rule.strKind, rule.bEnabled ? "on" : "off")
                               .toStdString());
    }
    if (!m_strStream.isEmpty())
        vecLines.push_back(m_strStream.toStdString());
    return vecLines;
}

void CTessviaPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all = rect();
    painter.fillRect(all, kBackground);

    const qreal header = 44;
    painter.fillRect(QRectF(0, 0, all.width(), header), kHeader);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(kText);
    painter.drawText(QRectF(16, 0, all.width() - 32, header), Qt::AlignVCenter | Qt::AlignLeft,
                     Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "Smart analysis")));
    font.setWeight(QFont::Normal);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(kDimText);
    painter.drawText(QRectF(16, 0, all.width() - 32, header), Qt::AlignVCenter | Qt::AlignRight,
                     m_strChannel);

    // The scene keeps the picture's 16:9 over the rule cards and the stream line.
    const qreal margin = 16;
    const qreal cardsHeight = 88;
    const qreal streamHeight = 24;
    // Worked example for a 640 x 580 panel: the room is 580 - 44 - 64 - 88 - 24 = 360, which would
    // allow a width of 640, but the side margins limit it to 608. The scene is then 608 x 342 from
    // y = 60 to 402, the cards run from 418 to 506 and the stream line from 514 to 538.
    const qreal sceneRoom = all.height() - header - 4 * margin - cardsHeight - streamHeight;
    // In a low window the room turns negative; the lower bound of 0 then gives an empty scene,
    // which PaintScene skips.
    const qreal sceneWidth = std::max<qreal>(0, std::min(all.width() - 2 * margin, sceneRoom * 16 / 9));
    const QRectF scene((all.width() - sceneWidth) / 2, header + margin, sceneWidth, sceneWidth * 9 / 16);
    PaintScene(painter, scene);
    const QRectF cards(margin, scene.bottom() + margin, all.width() - 2 * margin, cardsHeight);
    PaintRules(painter, cards);

    painter.setPen(kDimText);
    painter.drawText(QRectF(margin, cards.bottom() + 8, all.width() - 2 * margin, streamHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     m_strStream.isEmpty()
                         ? Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "Waiting for the camera"))
                         : m_strStream);
}

void CTessviaPanel::PaintScene(QPainter& painter, const QRectF& scene) const
{
    if (scene.width() < 16 || scene.height() < 9)
        return;
    QLinearGradient sky(scene.topLeft(), scene.bottomLeft());
    sky.setColorAt(0, QColor(92, 108, 124));
    sky.setColorAt(0.55, QColor(70, 80, 88));
    sky.setColorAt(1, QColor(56, 62, 58));
    painter.fillRect(scene, sky);
    // A road running into the distance, so the rules have something to sit on.
    QPainterPath road;
    road.moveTo(scene.left() + scene.width() * 0.30, scene.bottom());
    road.lineTo(scene.left() + scene.width() * 0.47, scene.top() + scene.height() * 0.45);
    road.lineTo(scene.left() + scene.width() * 0.55, scene.top() + scene.height() * 0.45);
    road.lineTo(scene.left() + scene.width() * 0.88, scene.bottom());
    road.closeSubpath();
    painter.fillPath(road, QColor(48, 50, 54));
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // Starting at 1 and stopping before 8 draws the seven inner lines only; the edges belong to
    // the frame drawn at the end.
    for (int i = 1; i < 8; ++i)
        painter.drawLine(QPointF(scene.left() + scene.width() * i / 8, scene.top()),
                         QPointF(scene.left() + scene.width() * i / 8, scene.bottom()));
    for (int i = 1; i < 6; ++i)
        painter.drawLine(QPointF(scene.left(), scene.top() + scene.height() * i / 6),
                         QPointF(scene.right(), scene.top() + scene.height() * i / 6));

    // Turns fractions of the scene into pixels, so the rule shapes below scale with it: x 0.5 in a
    // scene 608 wide lies 304 from its left edge.
    const auto at = [&scene](qreal x, qreal y)
    { return QPointF(scene.left() + scene.width() * x, scene.top() + scene.height() * y); };
    // There are three shapes, chosen by the rule's position and not by its kind. A further rule
    // would show only as a card.
    for (size_t i = 0; i < m_vecRules.size() && i < 3; ++i)
    {
        QColor colour = RuleColour(i);
        // A rule that is off keeps its colour but is drawn fainter, both in outline and in fill.
        if (!m_vecRules[i].bEnabled)
            colour.setAlpha(110);
        painter.setPen(QPen(colour, 3));
        QColor fill = colour;
        fill.setAlpha(m_vecRules[i].bEnabled ? 60 : 25);
        if (i == 0)
        {
            // A line with the direction that counts.
            painter.drawLine(at(0.22, 0.72), at(0.92, 0.66));
            painter.drawLine(at(0.57, 0.69), at(0.57, 0.57));
            painter.drawLine(at(0.57, 0.57), at(0.55, 0.61));
            painter.drawLine(at(0.57, 0.57), at(0.59, 0.61));
        }
        else if (i == 1)
        {
            const QPolygonF area({at(0.06, 0.52), at(0.28, 0.48), at(0.34, 0.90), at(0.10, 0.94)});
            painter.setBrush(fill);
            painter.drawPolygon(area);
            // A brush left set would also fill the rectangles drawn later, and the closing frame
            // would cover the whole scene.
            painter.setBrush(Qt::NoBrush);
        }
        else
        {
            painter.fillRect(QRectF(at(0.66, 0.14), at(0.94, 0.40)), fill);
            painter.drawRect(QRectF(at(0.66, 0.14), at(0.94, 0.40)));
        }
    }
    painter.setPen(QPen(QColor(20, 22, 26), 1));
    painter.drawRect(scene);
}

void CTessviaPanel::PaintRules(QPainter& painter, const QRectF& cards) const
{
    QFont font = painter.font();
    font.setPixelSize(14);
    // This return also protects the width calculation below, which divides by the number of rules
    // and subtracts one from an unsigned size.
    if (m_vecRules.empty())
    {
        painter.fillRect(cards, kHeader);
        painter.setFont(font);
        painter.setPen(kDimText);
        painter.drawText(cards, Qt::AlignCenter,
                         Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "No channel yet")));
        return;
    }
    const qreal gap = 12;
    // The cards share the width left after the gaps: three rules in 608 pixels get (608 - 24) / 3,
    // about 194.7 each, and start about 206.7 apart.
    const qreal width = (cards.width() - gap * static_cast<qreal>(m_vecRules.size() - 1)) /
                        static_cast<qreal>(m_vecRules.size());
    for (size_t i = 0; i < m_vecRules.size(); ++i)
    {
        const RuleView& rule = m_vecRules[i];
        const QRectF card(cards.left() + static_cast<qreal>(i) * (width + gap), cards.top(), width,
                          cards.height());
        painter.fillRect(card, kHeader);
        painter.fillRect(QRectF(card.left(), card.top(), 4, card.height()), RuleColour(i));
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(kText);
        painter.drawText(QRectF(card.left() + 16, card.top() + 10, card.width() - 24, 22), Qt::AlignVCenter,
                         rule.strName);
        // Back to normal weight for the next two lines. The painter keeps this font after the
        // loop, and paintEvent draws the stream line with it.
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.drawText(QRectF(card.left() + 16, card.top() + 34, card.width() - 24, 22), Qt::AlignVCenter,
                         rule.strKind);
        painter.setPen(kDimText);
        painter.drawText(QRectF(card.left() + 16, card.top() + 56, card.width() - 24, 22), Qt::AlignVCenter,
                         rule.bEnabled ? Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "Armed"))
                                       : Text(QT_TRANSLATE_NOOP("Tessvia::CTessviaPanel", "Off")));
    }
}

} // namespace Tessvia
