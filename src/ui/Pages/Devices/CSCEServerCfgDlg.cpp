#include "CSCEServerCfgDlg.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"

CSCEServerCfgDlg::CSCEServerCfgDlg(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true) {}

CSCEServerCfgDlg::~CSCEServerCfgDlg() = default;

int CSCEServerCfgDlg::exec()
{
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Not available yet."),
                                                                          parentWidget(), false);
    return QDialog::Rejected;
}

#include "moc_CSCEServerCfgDlg.cpp"
