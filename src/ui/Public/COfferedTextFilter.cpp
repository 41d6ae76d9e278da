#include "COfferedTextFilter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTimer>

COfferedTextFilter::COfferedTextFilter(QLineEdit* pField) : QObject(pField), m_pField(pField)
{
    pField->installEventFilter(this);
    // Once the operator has changed the text it is his own: the next keys edit it as usual.
    connect(pField, &QLineEdit::textEdited, this,
            [this]
            {
                m_pField->removeEventFilter(this);
                deleteLater();
            });
}

void COfferedTextFilter::Offer(QLineEdit* pField, const QString& strText)
{
    pField->setText(strText);
    if (!strText.isEmpty() && pField->findChild<COfferedTextFilter*>() == nullptr)
        new COfferedTextFilter(pField);
}

bool COfferedTextFilter::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != m_pField)
        return false;
    if (pEvent->type() == QEvent::FocusIn)
    {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, m_pField, [pField = m_pField] { pField->selectAll(); });
    }
    else if (pEvent->type() == QEvent::KeyPress)
    {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const QString strText = pKey->text();
        const bool bTyping = !strText.isEmpty() && strText.front().isPrint();
        if (bTyping || pKey->matches(QKeySequence::Paste) || pKey->key() == Qt::Key_Backspace ||
            pKey->key() == Qt::Key_Delete)
            m_pField->selectAll();
    }
    return false;
}
