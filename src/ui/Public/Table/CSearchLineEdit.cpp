/*
 * Wraps a filter field and a search button in one widget and, in the derived class, turns their
 * two signals into steps through an item view. Typing runs OnFilterChanged, which searches from
 * the top of the model; the button runs OnSearchNext, which goes on from the view's current index.
 * Both report through SignalSearchFinished, which SetTargetView connects to the view's
 * setCurrentIndex, so the search position is kept in the view alone.
 */
#include "CSearchLineEdit.h"

#include "ItemRoles.h"
#include "Public/CRegExpValidator.h"
#include "ui_CSearchLineEdit.h"

#include <QAbstractItemView>

namespace
{
// The live view's clips and snapshots rows and map rows are never chosen.
bool IsExcludedKind(const QModelIndex& index)
{
    const QVariant kind = index.data(VxRole::ItemTypeRole);
    // An item without the role is an ordinary one; toInt would give 0 for it, which could equal
    // one of the kinds.
    if (!kind.isValid())
        return false;
    const int iKind = kind.toInt();
    return iKind == VxItemKind::LocalClips || iKind == VxItemKind::SnapShots || iKind == VxItemKind::Map;
}

void CollectPreOrder(const QAbstractItemModel* pModel, const QModelIndex& parent, const QStringList& lstWords,
                     const QModelIndex& current, QModelIndexList& lstOut)
{
    const int iRows = pModel->rowCount(parent);
    for (int i = 0; i < iRows; ++i)
    {
        const QModelIndex idx = pModel->index(i, 0, parent);
        const QString strText = idx.data(Qt::DisplayRole).toString();
        bool bAll = true;
        for (const QString& strWord : lstWords)
        {
            if (!strText.contains(strWord, Qt::CaseInsensitive))
            {
                bAll = false;
                break;
            }
        }
        // The current item is kept even if its text does not match, so that OnSearchNext can find
        // its place between the matches.
        if (bAll || idx == current)
            lstOut.append(idx);
        // Children follow their parent directly, whether or not it matches, which gives the
        // top-to-bottom order of a fully expanded tree.
        CollectPreOrder(pModel, idx, lstWords, current, lstOut);
    }
}
} // namespace

CSearchLineEdit::CSearchLineEdit(QWidget* pParent)
    : QWidget(pParent), m_pUi(std::make_unique<Ui::CSearchLineEditUi>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(m_pUi->m_pFilterLineEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CSearchLineEdit::SignalFilterChanged);
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CSearchLineEdit::SignalSearch);
}

// Defined here, where the Ui class is complete; unique_ptr needs that to delete it.
CSearchLineEdit::~CSearchLineEdit() = default;

void CSearchLineEdit::SetPlaceholderText(const QString& strText)
{
    m_pUi->m_pFilterLineEdit->setPlaceholderText(strText);
}

QString CSearchLineEdit::Text() const
{
    return m_pUi->m_pFilterLineEdit->text();
}

void CSearchLineEdit::SetFocus()
{
    m_pUi->m_pFilterLineEdit->setFocus();
}

bool CSearchLineEdit::HasFocus() const
{
    return m_pUi->m_pFilterLineEdit->hasFocus();
}

void CSearchLineEdit::SetToolTip(const QString& strText)
{
    m_pUi->m_pFilterLineEdit->setToolTip(strText);
}

void CSearchLineEdit::SetMaxLength(int iMaxLength, QObject* pParent)
{
    m_pUi->m_pFilterLineEdit->setValidator(new CRegExpValidator(iMaxLength, pParent));
}

CLocationViewWidget::CLocationViewWidget(QWidget* pParent) : CSearchLineEdit(pParent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &CSearchLineEdit::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLineEdit::SignalSearch, this, &CLocationViewWidget::OnSearchNext);
}

void CLocationViewWidget::SetTargetView(QAbstractItemView* pView)
{
    // The old view is disconnected before the pointer changes, or both would follow the search.
    // The view is not owned and must outlive its use here.
    if (m_pView != nullptr)
        disconnect(this, &CLocationViewWidget::SignalSearchFinished, m_pView, nullptr);
    m_pView = pView;
    if (m_pView != nullptr)
        connect(this, &CLocationViewWidget::SignalSearchFinished, m_pView,
                &QAbstractItemView::setCurrentIndex);
}

void CLocationViewWidget::OnFilterChanged(const QString& strText)
{
    if (m_pView == nullptr || m_pView->model() == nullptr)
        return;
    const QAbstractItemModel* pModel = m_pView->model();
    const QString strTrimmed = strText.trimmed();
    const QModelIndex start = pModel->index(0, 0);
    const Qt::MatchFlags flags = Qt::MatchContains | Qt::MatchWrap | Qt::MatchRecursive;
    QModelIndexList lstMatches;
    if (!strTrimmed.contains(QLatin1Char(' ')))
    {
        lstMatches = pModel->match(start, Qt::DisplayRole, strTrimmed, 1, flags);
    }
    else
    {
        const QStringList lstWords = strTrimmed.split(QLatin1Char(' '));
        // All matches of the first word are needed, since the first of them may lack another word.
        // For "cam north" both "cam south" and "cam north 2" come back, and the loop below drops
        // "cam south".
        lstMatches = pModel->match(start, Qt::DisplayRole, lstWords.first(), -1, flags);
        // Going backwards keeps the positions still to be visited valid after removeAt.
        for (qsizetype i = lstMatches.size() - 1; i >= 0; --i)
        {
            const QString strDisplay = lstMatches.at(i).data(Qt::DisplayRole).toString();
            for (qsizetype w = 1; w < lstWords.size(); ++w)
            {
                if (!strDisplay.contains(lstWords.at(w), Qt::CaseSensitive))
                {
                    lstMatches.removeAt(i);
                    break;
                }
            }
        }
    }
    // A one-word search has one match at most, so an excluded first match clears the choice.
    QModelIndex found;
    for (const QModelIndex& idx : std::as_const(lstMatches))
    {
        if (!IsExcludedKind(idx))
        {
            found = idx;
            break;
        }
    }
    // An invalid index is sent when nothing fits, which clears the view's current item.
    emit SignalSearchFinished(found);
}

void CLocationViewWidget::OnSearchNext()
{
    if (m_pView == nullptr || m_pView->model() == nullptr)
        return;
    const QStringList lstWords = Text().split(QLatin1Char(' '));
    const QModelIndex current = m_pView->currentIndex();
    QModelIndexList lstFound;
    CollectPreOrder(m_pView->model(), QModelIndex(), lstWords, current, lstFound);
    lstFound.removeIf(IsExcludedKind);
    // From the last item, or with no current one, the search starts over at the first. With
    // matches A and C and the current item B between them, the list is A, B, C: the next step goes
    // to C, and the one after that back to A.
    if (lstFound.size() > 1 && (!current.isValid() || current == lstFound.last()))
    {
        emit SignalSearchFinished(lstFound.first());
        return;
    }
    const qsizetype iAt = lstFound.indexOf(current);
    if (iAt >= 0 && iAt + 1 < lstFound.size())
        emit SignalSearchFinished(lstFound.at(iAt + 1));
}

#include "moc_CSearchLineEdit.cpp"
