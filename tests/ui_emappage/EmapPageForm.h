/*
 * Gathers a page's child widgets into one struct of typed pointers, so that tests can click and
 * read them without access to the page's private form. PageForm makes an empty struct and fills it
 * member by member; a member's name serves as the object name to look for and its type as the
 * widget class. The struct is a snapshot that borrows the widgets: its pointers hold only while
 * the page lives.
 */
#pragma once
// The page's widgets by the object names its form gives them: the form itself is the page's own.

#include "Public/CPushButton.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Table/CSearchLineEdit.h"

#include <QFrame>
#include <QGraphicsView>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>
#include <type_traits>

// A pointer stays null when the page has no child with both that name and that type, so a widget
// renamed or retyped in the form shows up here as a null pointer.
struct EmapPageForm
{
    CEMapGroupView* m_pGroupsTree = nullptr;
    CSearchLineEdit* m_pSearchLineEdit = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QWidget* m_pPageMap = nullptr;
    QWidget* m_pPageAddMap = nullptr;
    QPushButton* m_pBtnAddMap = nullptr;
    QLabel* m_pLabelWarnInfo = nullptr;
    QGraphicsView* m_pViewMap = nullptr;
    QSlider* m_pSliderMapSize = nullptr;
    QPushButton* m_pBtnMapEnlarge = nullptr;
    QPushButton* m_pBtnMapReduce = nullptr;
    QPushButton* m_pBtnMiddle = nullptr;
    QToolButton* m_pBtnViewMap = nullptr;
    QToolButton* m_pBtnEditEMap = nullptr;
    QFrame* m_pFrameMapEditBtns = nullptr;
    QFrame* m_pFrameAlarm = nullptr;
    QToolButton* m_pBtnModifyMap = nullptr;
    QToolButton* m_pBtnRemoveMap = nullptr;
    QToolButton* m_pBtnAddCamera = nullptr;
    QToolButton* m_pBtnModifyCamera = nullptr;
    QToolButton* m_pRemoveHotspot = nullptr;
    QToolButton* m_pBtnAddHotRegion = nullptr;
    QToolButton* m_pBtnModifyRegion = nullptr;
    QToolButton* m_pBtnRemoveRegion = nullptr;
    QToolButton* m_BtnParentMap = nullptr;
    QToolButton* m_BtnParentViewMap = nullptr;
};

// The shared pointer keeps the struct alive to the end of a statement such as
// PageForm(page)->m_pBtnAddMap->click(). Freeing the struct leaves the widgets alone.
inline std::shared_ptr<EmapPageForm> PageForm(const QWidget& page)
{
    auto pForm = std::make_shared<EmapPageForm>();
// For m_pSliderMapSize this becomes findChild<QSlider*>("m_pSliderMapSize"), a search through all
// levels below the page. A new member needs its own line below, or it stays null.
#define VX_EMAP_FIND(name)                                                                                   \
    pForm->name = page.findChild<std::remove_pointer_t<decltype(pForm->name)>*>(QStringLiteral(#name))
    VX_EMAP_FIND(m_pGroupsTree);
    VX_EMAP_FIND(m_pSearchLineEdit);
    VX_EMAP_FIND(m_pStackedWidget);
    VX_EMAP_FIND(m_pPageMap);
    VX_EMAP_FIND(m_pPageAddMap);
    VX_EMAP_FIND(m_pBtnAddMap);
    VX_EMAP_FIND(m_pLabelWarnInfo);
    VX_EMAP_FIND(m_pViewMap);
    VX_EMAP_FIND(m_pSliderMapSize);
    VX_EMAP_FIND(m_pBtnMapEnlarge);
    VX_EMAP_FIND(m_pBtnMapReduce);
    VX_EMAP_FIND(m_pBtnMiddle);
    VX_EMAP_FIND(m_pBtnViewMap);
    VX_EMAP_FIND(m_pBtnEditEMap);
    VX_EMAP_FIND(m_pFrameMapEditBtns);
    VX_EMAP_FIND(m_pFrameAlarm);
    VX_EMAP_FIND(m_pBtnModifyMap);
    VX_EMAP_FIND(m_pBtnRemoveMap);
    VX_EMAP_FIND(m_pBtnAddCamera);
    VX_EMAP_FIND(m_pBtnModifyCamera);
    VX_EMAP_FIND(m_pRemoveHotspot);
    VX_EMAP_FIND(m_pBtnAddHotRegion);
    VX_EMAP_FIND(m_pBtnModifyRegion);
    VX_EMAP_FIND(m_pBtnRemoveRegion);
    VX_EMAP_FIND(m_BtnParentMap);
    VX_EMAP_FIND(m_BtnParentViewMap);
#undef VX_EMAP_FIND
    return pForm;
}
