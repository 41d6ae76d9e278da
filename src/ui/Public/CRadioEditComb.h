/*
 * Holds one choice as an id, a text, a mode and a selected flag, together with a child widget for
 * each way of showing it. SignalSelected announces the operator's choice without changing the
 * flag; SetSelected has to be called to record it.
 */
#pragma once

#include <QFrame>
#include <QPointer>
#include <QValidator>

class CValidateLineEdit;
class QHBoxLayout;
class QLabel;
class QRadioButton;

// One entry of a choice list, shown as a radio button (mode 1), an edit field (2) or a label (3).
class CRadioEditComb : public QFrame
{
    Q_OBJECT

public:
    explicit CRadioEditComb(QWidget* pParent = nullptr);

    void SetMode(int iMode);
    QString GetText() const { return m_strText; }
    void SetId(int iId) { m_nId = iId; }
    // With bRestyle the frame's background shows the selection.
    void SetSelected(bool bSelected, bool bRestyle);
    bool IsSelected() const { return m_bSelected; }
    void SetValidator(QValidator* pValidator);
    QValidator* GetValidator() const { return m_pValidator; }
    void ShowTip(const QString& strText);

    // The three widgets are children of the frame, which deletes them; callers must not.
    QRadioButton* RadioButton() const { return m_pRadioBtn; }
    CValidateLineEdit* EditField() const { return m_pEdit; }
    QLabel* Label() const { return m_pLabel; }

signals:
    void SignalSelected(int iId);

public slots:
    void OnSetSelected();
    void OnSetText(const QString& strText);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void Restyle(const char* pszProperty, const QVariant& value);

    // 0 is none of the display modes, so the first SetMode with 1 to 3 is not taken for a repeat.
    int m_nMode = 0;
    QHBoxLayout* m_pLayout;
    QRadioButton* m_pRadioBtn;
    CValidateLineEdit* m_pEdit;
    QLabel* m_pLabel;
    QString m_strText;
    // SignalSelected carries -1 until SetId is called.
    int m_nId = -1;
    bool m_bSelected = false;
    // Becomes null by itself when the validator is destroyed elsewhere; the frame doesn't take
    // ownership.
    QPointer<QValidator> m_pValidator;
    QString m_strTip;
};
