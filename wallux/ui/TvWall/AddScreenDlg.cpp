/*
 * Edits a wall background in a caller-owned record and stores it through the control centre.
 * SetMode fills the fields for adding or modifying, and OnAddScreenClicked checks them, builds a
 * copy of the record and stores that copy. Only after the store succeeds is the caller's record
 * overwritten. Decoders of one subsystem type then have their screens read again and the tree
 * models refreshed, before the dialog accepts.
 */
#include "ui/TvWall/AddScreenDlg.h"

#include "ui_AddScreenDlg.h"

#include "DataProcess/FixedText.h"
#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/CToolTip.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "module/WalluxGuard.h"
#include "ui/CWallModels.h"
#include "ui/DecoderScreenRead.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvwallGroupModelEx.h"
#include "ui/TvwallSceneModelEx.h"
#include "ui/WallTreeSupport.h"

#include <QIntValidator>

namespace Wallux
{

// pRecord is kept as a plain pointer and written on success, so it must be non-null and outlive
// the dialog.
AddScreenDlg::AddScreenDlg(tagScreenBackGroundData* pRecord, QWidget* pParent)
    : CBaseDialog(pParent), m_pForm(std::make_unique<Ui::AddScreenDlg>()), m_pRecord(pRecord)
{
    UseLibraryLook(*this);
    SetCloseBtnVisible(true);
    setFixedSize(325, 240);
    SetTitle(tr("Screen Info"));
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    SetContentWidget(pContent);
    m_pForm->m_plineEditRow->setMaxLength(2);
    m_pForm->m_plineEditRow->setValidator(new QIntValidator(1, MAX_ROWS, this));
    m_pForm->m_plineEditRow->setToolTip(tr("Row ranges from 1 to 16"));
    m_pForm->m_plineEditColumn->setMaxLength(2);
    m_pForm->m_plineEditColumn->setValidator(new QIntValidator(1, MAX_COLUMNS, this));
    m_pForm->m_plineEditColumn->setToolTip(tr("Column ranges from 1 to 16"));
    // One byte less than the field, which leaves room for the terminating zero.
    m_pForm->m_pEditName->setValidator(
        new CRegExpValidator(static_cast<int>(sizeof(tagScreenBackGroundData::BackgroundName) - 1), this));
    // The default accept is switched off and the button's connections are cut, so that a click
    // runs only the checks and a refused input cannot close the dialog.
    SetAutoAccept(false);
    disconnect(OkButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QPushButton::clicked, this, &AddScreenDlg::OnAddScreenClicked);
    m_pForm->m_pEditName->setFocus();
}

// Defined here because the header only forward-declares the form class, and unique_ptr needs the
// full type to delete it.
AddScreenDlg::~AddScreenDlg() = default;

// Mode 1 empties the fields and ticks the configuration box; any other value loads them from the
// caller's record and clears the tick. The mode also decides between AddScreen and ModifyScreen
// later on.
bool AddScreenDlg::SetMode(int iMode)
{
    m_iMode = iMode;
    if (iMode == 1)
    {
        SetTitle(tr("Add Screen Info"));
        m_pForm->m_pEditName->clear();
        m_pForm->m_plineEditRow->clear();
        m_pForm->m_plineEditColumn->clear();
        m_pForm->m_pcheckBox_InputConfig->setChecked(true);
        return true;
    }
    SetTitle(tr("Modify Screen Info"));
    m_pForm->m_pEditName->setText(WallTree::Text(m_pRecord->BackgroundName));
    m_pForm->m_plineEditRow->setText(QString::number(m_pRecord->RowNum));
    m_pForm->m_plineEditColumn->setText(QString::number(m_pRecord->ColumnNum));
    m_pForm->m_pcheckBox_InputConfig->setChecked(false);
    return true;
}

// Storing does not look at this choice; it is for the caller to read.
bool AddScreenDlg::IsInputConfig() const
{
    return m_pForm->m_pcheckBox_InputConfig->isChecked();
}

void AddScreenDlg::Refuse(QLineEdit* pField, const QString& strText)
{
    pField->setFocus();
    CToolTip::ShowText(mapToGlobal(pField->mapTo(this, QPoint(0, 0))), strText, this);
}

void AddScreenDlg::OnAddScreenClicked()
{
    const QString strName = m_pForm->m_pEditName->text().trimmed();
    const QString strRow = m_pForm->m_plineEditRow->text().trimmed();
    const QString strColumn = m_pForm->m_plineEditColumn->text().trimmed();
    // The name is brought to its stored form first, so the duplicate search and the record use the
    // same text.
    const std::string strStored =
        Vexmira::KeptText<sizeof(tagScreenBackGroundData::BackgroundName)>(strName.toUtf8().toStdString());
    if (strName.isEmpty())
        return Refuse(m_pForm->m_pEditName, tr("Nick name cannot be empty."));
    if (strName.contains(QLatin1Char('\'')))
        return Refuse(m_pForm->m_pEditName, tr("Nick name cannot contain the following symbol (')."));
    int iFound = -1;
    // A match with the record's own LSH is no duplicate, which lets a screen keep its name while
    // its size changes.
    if (Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->FindBackGroundByName(strStored, iFound) &&
        iFound != m_pRecord->LSH)
        return Refuse(m_pForm->m_pEditName, tr("This nick name already exist."));
    // toInt gives 0 for empty or non-numeric text, so the lower bound catches those as well.
    const int iRows = strRow.toInt();
    if (iRows < 1 || iRows > MAX_ROWS)
        return Refuse(m_pForm->m_plineEditRow, tr("Row No. ranges from 1 to %1.").arg(MAX_ROWS));
    const int iColumns = strColumn.toInt();
    if (iColumns < 1 || iColumns > MAX_COLUMNS)
        return Refuse(m_pForm->m_plineEditColumn, tr("Column No. ranges from 1 to %1.").arg(MAX_COLUMNS));

    // Starting from a copy keeps the members the dialog does not edit, LSH among them, and leaves
    // the caller's record alone if the store fails.
    tagScreenBackGroundData rec = *m_pRecord;
    rec.RowNum = iRows;
    rec.ColumnNum = iColumns;
    Vexmira::CopyFixedText(rec.BackgroundName, strStored);
    CTvwallCtrlCenter& centre = *Vexmira::CSingleton<CTvwallCtrlCenter>::GetInstance();
    CTvwallCtrl& wall = *Vexmira::CSingleton<CTvwallCtrl>::GetInstance();
    // Reset first, so that an ERR_LIMIT read below comes from this store and not from an earlier
    // call.
    wall.SetErrorCode(CTvwallCtrl::MODULE, 0, 0);
    const bool bStored =
        Guarded("AddScreenDlg::OnAddScreenClicked", false,
                [&] { return m_iMode == 1 ? centre.AddScreen(rec) : centre.ModifyScreen(rec); });
    if (!bStored)
    {
        // The caller's record and its table stay as they were; the operator may try again.
        ShowPopupInformation(wall.GetErrorNumber() == CTvwallCtrl::ERR_LIMIT
                                 ? tr("Screen number already achieved maximum.")
                                 : tr("Save failed."),
                             this);
        return;
    }
    *m_pRecord = rec;

    std::vector<HDecoder> vecDecoders;
    Vexmira::CSingleton<CDecoderMgr>::GetInstance()->GetAllDecoders(vecDecoders);
    for (const HDecoder& hDecoder : vecDecoders)
    {
        // If the decoder cannot be pinned, the record stays zeroed and its type 0 fails the test
        // below, which skips it.
        tagDecoderData decoder{};
        if (const auto pDecoder = hDecoder.TryPin())
            decoder = pDecoder->CopyDecoderData();
        if (decoder.SubSysType != 706)
            continue;
        // The operator waits for the wall; a cancelled read leaves the decoder's layout undrawn.
        const int iLsh = decoder.LSH;
        // Starts as true, so only a read that reports false skips the refresh of the trees.
        bool bDrawn = true;
        GuardedVoid("AddScreenDlg::RestoreDecoderBigScreens",
                    [&] { bDrawn = RestoreDecoderScreensBehindWaitDialog(this, iLsh); });
        if (!bDrawn)
            continue;
        if (TvwallGroupModelEx* pTree = DecoderTreeModel())
            pTree->RefreshDecoderOutputs(hDecoder);
        if (TvwallSceneModelEx* pScenes = SceneTreeModel())
            pScenes->RefreshScenes(hDecoder);
    }
    // Reached whatever the reads above gave, as the background itself is already stored.
    accept();
}

} // namespace Wallux
