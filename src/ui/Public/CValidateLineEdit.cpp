/*
 * Tests each text change against a pattern of refused characters and remembers the last accepted
 * text, which a refusal puts back.
 */
#include "CValidateLineEdit.h"

#include "CToolTip.h"

CValidateLineEdit::CValidateLineEdit(QWidget* pParent) : CLineEdit(pParent)
{
    QStringList parts;
    for (const char* pChar : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
    {
        parts << QRegularExpression::escape(QString::fromLatin1(pChar));
    }
    m_regExp.setPattern("(" + parts.join('|') + ")");
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
}

QString CValidateLineEdit::RefusalText()
{
    return tr("Input cannot contain any of the following characters:") + "\n / \\ : * ? \" < > |";
}

void CValidateLineEdit::OnTextChanged(const QString& strText)
{
    if (m_regExp.match(strText).hasMatch())
    {
        // This re-enters the slot with the accepted text, which passes the pattern and equals
        // m_strLastText, so a refusal emits no SignalTextChanged.
        setText(m_strLastText);
        CToolTip::ShowText(mapToGlobal(QPoint(0, 0)), RefusalText(), nullptr);
        return;
    }
    if (strText != m_strLastText)
    {
        m_strLastText = strText;
        emit SignalTextChanged(strText);
    }
}

#include "moc_CValidateLineEdit.cpp"
