#pragma once

#include "Public/CBaseDialog.h"
#include "module/ResourceData/CScreenBackGroundDataProcess.h"

#include <memory>

namespace Ui
{
class AddScreenDlg;
}

class QLineEdit;

namespace Wallux
{

// Enters a new wall background or changes one: nick name, rows, columns and whether the screen
// configuration follows. OK checks the fields, stores the background through the control centre and
// closes with Accepted; a refusal of the store keeps the dialog open with the caller's record unchanged.
class AddScreenDlg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int MAX_ROWS = tagScreenBackGroundData::MAX_ROWS;
    static constexpr int MAX_COLUMNS = tagScreenBackGroundData::MAX_COLUMNS;

    AddScreenDlg(tagScreenBackGroundData* pRecord, QWidget* pParent);
    ~AddScreenDlg() override;

    // 1 add, any other value modify.
    bool SetMode(int iMode);
    bool IsInputConfig() const;

    Ui::AddScreenDlg* Form() const { return m_pForm.get(); }

public slots:
    void OnAddScreenClicked();

private:
    void Refuse(QLineEdit* pField, const QString& strText);

    int m_iMode = 1;
    std::unique_ptr<Ui::AddScreenDlg> m_pForm;
    tagScreenBackGroundData* m_pRecord = nullptr;
};

} // namespace Wallux
