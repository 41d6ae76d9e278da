#include "Public/Table/CHeaderView.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr int U = Qt::Unchecked;
constexpr int P = Qt::PartiallyChecked;
constexpr int C = Qt::Checked;

// A plain table whose header is the check-box header; rows carry check states in column 0.
class CheckHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No model tester here: rows holding values outside the three states are part of the cases.
        m_model.setColumnCount(2);
        m_pHeader = new CHeaderView(Qt::Horizontal, &m_view);
        m_view.setHorizontalHeader(m_pHeader);
        m_view.setModel(&m_model);
        m_model.setHeaderData(0, Qt::Horizontal, "Name");
        m_model.setHeaderData(0, Qt::Horizontal, U, Qt::CheckStateRole);
        m_view.resize(300, 200);
    }

    void SetRows(const std::vector<QVariant>& vecStates)
    {
        m_model.setRowCount(0);
        for (const QVariant& state : vecStates)
        {
            auto* pItem = new QStandardItem("row");
            if (state.isValid())
                pItem->setData(state, Qt::CheckStateRole);
            m_model.appendRow(pItem);
        }
    }

    int HeaderState() const { return m_model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }

    void ClickBox()
    {
        if (!m_view.isVisible())
        {
            m_view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        }
        QTest::mouseClick(m_pHeader->viewport(), Qt::LeftButton, {}, m_pHeader->CheckBoxRect().center());
    }

    QStandardItemModel m_model;
    QTableView m_view;
    CHeaderView* m_pHeader = nullptr;
};

// The header box as the rows' states settle; a partly checked row counts as unchecked, a row holding
// some other value as neither.
TEST_F(CheckHeaderTest, TheBoxFollowsTheRows)
{
    struct Case
    {
        const char* pszWhat;
        std::vector<QVariant> vecRows;
        int iHeader;
    };
    const Case cases[] = {
        {"all checked", {C, C, C}, C},
        {"one unchecked", {C, U, C}, P},
        {"none checked", {U, U}, U},
        {"a partial row among checked ones", {C, P}, P},
        {"a partial row alone", {P}, U},
        {"rows without a state", {QVariant(), QVariant()}, U},
        {"another value beside checked rows", {C, 7}, C},
        {"another value alone", {7}, C},
        {"another value beside an unchecked row", {7, U}, U},
        {"no rows", {}, U},
    };
    for (const Case& c : cases)
    {
        // Start from the opposite state, so the change is seen.
        m_model.setHeaderData(0, Qt::Horizontal, c.iHeader == C ? U : C, Qt::CheckStateRole);
        SetRows(c.vecRows);
        EXPECT_EQ(HeaderState(), c.iHeader) << c.pszWhat;
    }
}

// One row changing at a time: each step's header state, and whether the header reported a change.
TEST_F(CheckHeaderTest, TransitionsAsRowsChange)
{
    SetRows({U, U, U});
    QSignalSpy changed(m_pHeader, &CHeaderView::SignalCheckStateChanged);
    QSignalSpy headerNotices(&m_model, &QAbstractItemModel::headerDataChanged);
    struct Step
    {
        int iRow;
        int iState;
        int iHeader;
        bool bReported;
    };
    const Step steps[] = {{0, C, P, true}, {1, C, P, false}, {2, C, C, true},  {1, P, P, true},
                          {1, C, C, true}, {0, U, P, true},  {1, U, P, false}, {2, U, U, true}};
    for (const Step& s : steps)
    {
        const int iBefore = static_cast<int>(changed.count());
        m_model.setData(m_model.index(s.iRow, 0), s.iState, Qt::CheckStateRole);
        EXPECT_EQ(HeaderState(), s.iHeader) << "row " << s.iRow << " to " << s.iState;
        EXPECT_EQ(changed.count() > iBefore, s.bReported) << "row " << s.iRow << " to " << s.iState;
        if (s.bReported)
        {
            EXPECT_EQ(changed.last().at(0).toInt(), s.iHeader);
        }
    }
    // The header writes its state with the model's signals blocked.
    EXPECT_EQ(headerNotices.count(), 0);
    // Rows coming and going count too.
    m_model.appendRow(new QStandardItem("new"));
    m_model.item(3)->setData(C, Qt::CheckStateRole);
    EXPECT_EQ(HeaderState(), P);
    m_model.removeRows(0, 3);
    EXPECT_EQ(HeaderState(), C);
}

// Clicks on the box from each header state: the rows all take the new state, one click notice, at
// most one change notice.
TEST_F(CheckHeaderTest, ClickingTheBoxSetsEveryRow)
{
    struct Case
    {
        std::vector<QVariant> vecRows;
        int iBefore;
        int iAfter;
    };
    const Case cases[] = {{{U, U}, U, C}, {{C, U, P}, P, C}, {{C, C}, C, U}, {{}, U, C}};
    for (const Case& c : cases)
    {
        SetRows(c.vecRows);
        ASSERT_EQ(HeaderState(), c.iBefore);
        QSignalSpy clicked(m_pHeader, &CHeaderView::SignalHeadClicked);
        QSignalSpy changed(m_pHeader, &CHeaderView::SignalCheckStateChanged);
        ClickBox();
        ASSERT_EQ(clicked.count(), 1) << "from " << c.iBefore;
        EXPECT_EQ(clicked.at(0).at(0).toInt(), c.iAfter);
        EXPECT_LE(changed.count(), 1);
        for (int i = 0; i < m_model.rowCount(); ++i)
            EXPECT_EQ(m_model.index(i, 0).data(Qt::CheckStateRole).toInt(), c.iAfter) << "row " << i;
        // With no rows the header stays unchecked: it mirrors the rows.
        EXPECT_EQ(HeaderState(), c.vecRows.empty() ? U : c.iAfter);
    }
}

// A header whose owner handles the rows itself, a header that takes no clicks and one without the
// header state: a click changes no row.
TEST_F(CheckHeaderTest, ClicksThatLeaveTheRowsAlone)
{
    struct Case
    {
        const char* pszWhat;
        bool bApplyToRows;
        bool bClickable;
        bool bHeaderState;
        int iClickNotices;
    };
    const Case cases[] = {{"rows not applied", false, true, true, 1},
                          {"sections not clickable", true, false, true, 0},
                          {"no header state", true, true, false, 0}};
    for (const Case& c : cases)
    {
        SetRows({C, U});
        m_model.setHeaderData(0, Qt::Horizontal, P, Qt::CheckStateRole);
        m_pHeader->SetApplyToRows(c.bApplyToRows);
        m_pHeader->setSectionsClickable(c.bClickable);
        if (!c.bHeaderState)
            m_model.setHeaderData(0, Qt::Horizontal, QVariant(), Qt::CheckStateRole);
        QSignalSpy clicked(m_pHeader, &CHeaderView::SignalHeadClicked);
        QSignalSpy changed(m_pHeader, &CHeaderView::SignalCheckStateChanged);
        ClickBox();
        EXPECT_EQ(clicked.count(), c.iClickNotices) << c.pszWhat;
        if (c.iClickNotices > 0)
        {
            EXPECT_EQ(clicked.at(0).at(0).toInt(), C) << c.pszWhat;
        }
        EXPECT_EQ(changed.count(), 0) << c.pszWhat;
        EXPECT_EQ(m_model.index(0, 0).data(Qt::CheckStateRole).toInt(), C) << c.pszWhat;
        EXPECT_EQ(m_model.index(1, 0).data(Qt::CheckStateRole).toInt(), U) << c.pszWhat;
        EXPECT_EQ(m_model.headerData(0, Qt::Horizontal, Qt::CheckStateRole),
                  c.bHeaderState ? QVariant(P) : QVariant())
            << c.pszWhat;
        m_pHeader->SetApplyToRows(true);
        m_pHeader->setSectionsClickable(true);
        m_model.setHeaderData(0, Qt::Horizontal, U, Qt::CheckStateRole);
    }
}

// Another model: the old one no longer moves the header, the new one does; the same model again
// changes nothing.
TEST_F(CheckHeaderTest, FollowsOnlyItsCurrentModel)
{
    SetRows({U});
    QStandardItemModel other(1, 1);
    other.setHeaderData(0, Qt::Horizontal, U, Qt::CheckStateRole);
    m_view.setModel(&other);
    m_pHeader->setModel(&other);
    QSignalSpy changed(m_pHeader, &CHeaderView::SignalCheckStateChanged);
    m_model.setData(m_model.index(0, 0), C, Qt::CheckStateRole);
    EXPECT_EQ(changed.count(), 0);
    other.setData(other.index(0, 0), C, Qt::CheckStateRole);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(other.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), C);
}

} // namespace
