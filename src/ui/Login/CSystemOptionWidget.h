#pragma once

#include "Public/CBaseDialog.h"

// Users of the dialog reach its widgets through Form().
#include "ui_CSystemOptionWidget.h"

#include <QList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CPathComboBox;
class CRankButton;
class QComboBox;

// "System Option": General, File, Alarm Sound and Email pages over the stored system and mail
// parameters. Built for one opening: the caller picks the page with OnShowSystemOption, runs exec()
// and destroys it. Every write goes through the parameter setters, which check right 401 themselves.
class CSystemOptionWidget : public CBaseDialog
{
    Q_OBJECT

public:
    // What the dialog reaches of the views above it: the live windows' display scale, the pages that
    // exist now and follow the scale with a slot OnDisplayScaleChanged() of their own, and the control
    // keyboard, opened again on the port saved.
    struct ViewHooks
    {
        std::function<void(int)> setDisplayScale;
        std::function<QList<QObject*>()> scalePages;
        std::function<void(int)> openKeyboard;
        // The languages the program can show (number 0 to 11, name in that language); none leaves the
        // language out of the General page.
        std::function<std::vector<std::pair<int, QString>>()> languages;
        // Where the client settings are written ("Setup.xml" beside the program).
        QString strSettingsFile;
    };
    static void SetViewHooks(ViewHooks hooks);

    explicit CSystemOptionWidget(QWidget* pParent = nullptr);
    ~CSystemOptionWidget() override;

    // The form's widgets, for the owner and for tests.
    Ui::CSystemOptionWidget* Form() const { return m_pUi.get(); }

signals:
    void SignalDisplayScaleChanged();

public slots:
    void OnClickSytemOption(int iPage);
    void OnShowSystemOption(int iPage);
    void OnDisplayScaleChanged();
    void OnSave();
    void OnDefault();
    void OnClose();
    void OnBtnMotionClicked();
    void OnBtnVideoClicked();
    void OnBtnAlarmClicked();
    void OnBtnDeviceClicked();
    void OnBtnTestEmailClicked();
    void OnChkAutoSyncTime();
    void AutoSwitchStateChanged(int iState);
    void OnAutoLoginChanged(int iState);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    struct Fields;
    void BindFields();
    void ShowSystemParam();
    void ShowEmailParam();
    bool IsModified() const;
    bool CheckEmailText();
    // False when a check stopped the save before anything was stored.
    bool Save();
    bool CheckSmtpPort(bool bSelectRow);
    bool CheckFolders();
    void SaveFolders();
    void PlaySound(const CPathComboBox* pChooser);
    void ShowHint(QWidget* pField, const QString& strText);
    // The notes after "Save successful." or the restore text, and the SDK's connect time-out after a
    // network change.
    QString ApplyChangeNotes(bool bVideoChanged, bool bPlayChanged, bool bNetworkChanged);
    void AddSettingsLog();
    void ShowLanguages();
    // The chosen language into the client settings when it changed: the note for the notice, empty
    // when nothing changed; false when the settings could not be written.
    bool SaveLanguage(QString& strNote);

    std::unique_ptr<Ui::CSystemOptionWidget> m_pUi;
    std::unique_ptr<Fields> m_pFields;
    bool m_bClosing = false;
    // Only a typed password replaces the stored one; the field never shows it.
    bool m_bPasswordEdited = false;
    // A stored performance outside the selector's table stays as it is until a rank is picked.
    bool m_bNetworkRankKnown = false;
    bool m_bPlayRankKnown = false;
    // The language number the page showed when it opened or last saved.
    int m_iShownLanguage = 0;
};
