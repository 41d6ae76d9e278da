#pragma once

#include "Frame/CBaseFrame.h"

#include <memory>

class CListWidget;
class QLabel;
class QListWidgetItem;

namespace Ui
{
class pControlPanelClass;
}

// The start page: one large icon per module page, a description of the hovered one, and a click
// that opens it.
class CControlPanelFrame : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CControlPanelFrame(QWidget* pParent = nullptr);
    ~CControlPanelFrame() override;

    int GetPageType() override;

    // The form's lists and the description label.
    CListWidget* OperationList() const;
    CListWidget* ManagementList() const;
    CListWidget* ConfigList() const;
    QLabel* TipLabel() const;
    // The rich text the description label shows for a page type.
    static QString DescriptionHtml(int iPageType);

public slots:
    void ItemClicked(QListWidgetItem* pItem);
    void OnLeveWidget();
    void OnItemEntered(QListWidgetItem* pItem);

private:
    void InitItems();

    std::unique_ptr<Ui::pControlPanelClass> m_pUi;
    QListWidgetItem* m_pHoveredItem = nullptr;
};
