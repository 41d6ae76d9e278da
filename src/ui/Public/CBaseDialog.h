#pragma once

#include "ui_CBaseDialog.h"

#include <QDialog>

// The frameless dialog most dialogs derive from: title bar with a close button, a content frame for
// the subclass's form, and a bottom frame with an optional left button, OK and Cancel. It is dragged
// by its top strip, ignores Escape and treats Return as OK. Subclasses use the form's widgets directly.
class CBaseDialog : public QDialog, protected Ui::CBaseDialogClass
{
    Q_OBJECT

public:
    // The parts a dialog shows; with YesNoTexts its OK and Cancel read "Yes" and "No".
    enum class Part
    {
        BottomFrame = 0x1,
        OkButton = 0x2,
        CancelButton = 0x4,
        LeftButton = 0x8,
        YesNoTexts = 0x10,
    };
    Q_DECLARE_FLAGS(Parts, Part)
    // The bottom frame with OK and Cancel, as most dialogs have.
    static constexpr Parts StandardParts{Part::BottomFrame, Part::OkButton, Part::CancelButton};

    explicit CBaseDialog(QWidget* pParent = nullptr, Parts parts = StandardParts);
    // The five switches the parts replace, in their order; the configuration dialogs still pass them.
    CBaseDialog(QWidget* pParent, bool bShowBottomFrame, bool bShowOk = true, bool bShowCancel = true,
                bool bShowLeftBtn = false, bool bKeepDefaultTexts = true);
    static Parts PartsOf(bool bShowBottomFrame, bool bShowOk, bool bShowCancel, bool bShowLeftBtn,
                         bool bKeepDefaultTexts);
    ~CBaseDialog() override;
    // The style sheet keeps rules per widget and drops them when a widget it polished goes, but it never
    // polishes the parts it leaves to their owner (a combo box's popup frame, a spin box's line edit, a
    // scroll area's viewport) nor a widget never shown: their rules stayed for good, some KB an opening.
    // Called on a window about to go (the base dialog does it itself) hands them over to the sheet.
    static void HandOverSheetRules(QWidget& top);

    void SetTitle(const QString& strTitle);
    // Centred on its parent window (or its screen) before it first shows, unless placed already.
    void setVisible(bool bVisible) override;
    QFrame* GetContentFrame() const { return m_pContentFrame; }
    bool SetContentWidget(QWidget* pWidget);
    void SetBottomFrameVisible(bool bVisible);
    void SetCloseBtnVisible(bool bVisible);
    void SetOkBtnVisible(bool bVisible);
    void SetOkBtnText(const QString& strText);
    void SetCancelBtnVisible(bool bVisible);
    void SetCancelBtnText(const QString& strText);
    void SetLeftBtnVisible(bool bVisible);
    void SetLeftBtnText(const QString& strText);
    void SetAutoAccept(bool bAuto) { m_bAutoAccept = bAuto; }
    void SetAutoClose(bool bAuto) { m_bAutoClose = bAuto; }
    void SetAutoReject(bool bAuto) { m_bAutoReject = bAuto; }

    // Read access for the owners of a dialog and for tests.
    CTitleWidget* TitleWidget() const { return m_pTitleWidget; }
    CPushButton* OkButton() const { return m_pConfirmBtn; }
    CPushButton* CancelButton() const { return m_pCancelBtn; }
    CPushButton* CloseButton() const { return m_pCloseBtn; }
    CPushButton* LeftButton() const { return m_pLeftBtn; }
    QFrame* BottomFrame() const { return m_pBottomFrame; }
    bool IsDragging() const { return m_bPressed != 0; }

signals:
    void SignalLeftBtnClicked();
    void ClickedOKBtnSig();
    void ClickedCloseBtnSig();
    void ClickedCancleBtnSig();

public slots:
    void SetOkBtnEnable(bool bEnable);
    void OnConfirmBtnClicked();
    void OnCloseBtnClicked();
    void OnCancleBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    // For dialogs whose OK must not be pressed by a key: Return, Enter and Select do nothing, other
    // keys go to keyPressEvent.
    void KeyPressIgnoringOk(QKeyEvent* pEvent);
    // For tool windows that stay alive hidden: Escape acts as the title bar's close button (the
    // ClickedCloseBtnSig), Return, Enter and Select hide through accept; the rest goes to QDialog.
    void KeyPressClosingOnEscape(QKeyEvent* pEvent);

private:
    int m_bPressed = 0;
    QPoint m_ptPress;
    bool m_bAutoAccept = true;
    bool m_bAutoClose = true;
    bool m_bAutoReject = true;
    QGridLayout* m_pContentLayout = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CBaseDialog::Parts)
