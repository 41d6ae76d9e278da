/*
 * Lets a frame stand in a page or be the content of a base dialog that it creates on first use and
 * then keeps. The frame holds the pointer to that host and deletes it in its destructor, unless
 * the host went first and cleared the pointer.
 */
#include "CMutiroleDialog.h"

#include "CBaseDialog.h"

#include <QKeyEvent>

CMutiroleDialog::CMutiroleDialog(QWidget* pParent) : QFrame(pParent)
{
    setObjectName("CMutiroleDialog");
}

CMutiroleDialog::~CMutiroleDialog()
{
    if (m_pHostDialog != nullptr)
    {
        // The frame leaves the host first, so that deleting the host does not delete the frame
        // again as its child.
        setParent(nullptr);
        delete m_pHostDialog;
    }
}

CBaseDialog* CMutiroleDialog::EnsureHostDialog(bool bButtons)
{
    if (m_pHostDialog == nullptr)
    {
        // bButtons counts only on the call that creates the host; later calls return the existing
        // one unchanged.
        m_pHostDialog =
            new CBaseDialog(nullptr, bButtons ? CBaseDialog::StandardParts : CBaseDialog::Parts());
        connect(m_pHostDialog, &CBaseDialog::ClickedCloseBtnSig, this, &CMutiroleDialog::DialogCloseSlot);
        // Whoever deletes the base dialog deletes the frame with it: the frame must not delete it again.
        connect(m_pHostDialog, &QObject::destroyed, this, [this] { m_pHostDialog = nullptr; });
        m_pHostDialog->SetAutoClose(false);
        m_pHostDialog->resize(size());
        m_pHostDialog->SetContentWidget(this);
    }
    return m_pHostDialog;
}

int CMutiroleDialog::ExecInDialog(QWidget* pParent, const QString& strTitle)
{
    EnsureHostDialog();
    // Needed for a host that already exists, since EnsureHostDialog sizes only a new one.
    m_pHostDialog->resize(size());
    m_pHostDialog->setParent(pParent, Qt::Dialog | Qt::FramelessWindowHint);
    m_pHostDialog->SetTitle(strTitle);
    return m_pHostDialog->exec();
}

void CMutiroleDialog::DialogCloseSlot()
{
    if (m_pHostDialog != nullptr)
    {
        m_pHostDialog->close();
    }
}

void CMutiroleDialog::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_pHostDialog == nullptr)
    {
        return;
    }
    switch (pEvent->key())
    {
    case Qt::Key_Escape:
        // Escape is swallowed here and does not travel on to the host.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        m_pHostDialog->accept();
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(pEvent);
}

#include "moc_CMutiroleDialog.cpp"
