/*
 * Collects the rows an operator ticks, each with a name and a palette colour, into m_mapPicks,
 * keyed by the number stored in the row's first cell. A derived dialog calls InitPicks first,
 * because the other steps use the model and widgets it sets, then AddPickRow for each row. Edits
 * in the table are written back to the map as they finish, and Confirm drops the unticked rows
 * just before accepting. EnterModifyMode turns the same table into a single choice, where the name
 * comes from the line edit and the colour from m_color instead of the map.
 */
#include "CEMapPickDialog.h"

#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/CUserDataInterface.h"
#include "Public/CValidateLineEdit.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace
{

struct PaletteEntry
{
    const char* pszName;
    QRgb rgb;
    const char* pszIcon;
};

// The position is the contract: combo box rows, ConvertColor, ColorText and ColorIcon all use the
// same index, and entry 0 is the fallback for unknown input. Names stay untranslated here and are
// translated by ColorText when asked for.
const PaletteEntry kPalette[CEMapPickDialog::kPaletteSize] = {
    // camera_bg.png is the markers' pale icon: the green entry shows the green camera.
    {QT_TRANSLATE_NOOP("CEMapPickDialog", "Green"), qRgb(146, 189, 86), ":/images/eMap/camera.png"},
    {QT_TRANSLATE_NOOP("CEMapPickDialog", "White"), qRgb(240, 240, 240), ":/images/eMap/camera_white.png"},
    {QT_TRANSLATE_NOOP("CEMapPickDialog", "Red"), qRgb(240, 60, 60), ":/images/eMap/camera_red.png"},
    {QT_TRANSLATE_NOOP("CEMapPickDialog", "Yellow"), qRgb(250, 250, 70), ":/images/eMap/camera_yellow.png"},
    {QT_TRANSLATE_NOOP("CEMapPickDialog", "Gray"), qRgb(140, 140, 140), ":/images/eMap/camera_gray.png"},
    {QT_TRANSLATE_NOOP("CEMapPickDialog", "Blue"), qRgb(55, 85, 240), ":/images/eMap/camera_blue.png"},
    {QT_TRANSLATE_NOOP("CEMapPickDialog", "Black"), qRgb(50, 50, 50), ":/images/eMap/camera_black.png"},
};

// The characters no name may hold, as the name cells refuse them.
const QRegularExpression& ForbiddenCharacters()
{
    static const QRegularExpression s_regExp(QStringLiteral(R"([\\/:*?"<>|])"));
    return s_regExp;
}

// Shared by the name edit's validator and the table's name cells, so both ways of naming have one
// limit.
constexpr int kNameBytes = 64;

} // namespace

CEMapPickDialog::CEMapPickDialog(QWidget* pParent) : CBaseDialog(pParent), m_color(ConvertColor(0))
{
    SetCloseBtnVisible(true);
    // OK must not close the dialog by itself: Confirm may refuse, and it has to trim the picks
    // before accept.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapPickDialog::Confirm);
}

CEMapPickDialog::~CEMapPickDialog()
{
    // The model is created without a parent, and a Qt view does not own its model, so it is
    // deleted here.
    delete m_pPickModel;
}

QColor CEMapPickDialog::ConvertColor(int iIndex)
{
    if (iIndex < 0 || iIndex >= kPaletteSize)
        iIndex = 0;
    return QColor::fromRgb(kPalette[iIndex].rgb);
}

int CEMapPickDialog::ConvertColor(const QColor& color)
{
    for (int i = 0; i < kPaletteSize; ++i)
    {
        // Compares alpha too: opaque (240, 60, 60) gives 2, while the same red half transparent
        // matches nothing and gives 0.
        if (color.rgba() == QColor::fromRgb(kPalette[i].rgb).rgba())
            return i;
    }
    return 0;
}

QString CEMapPickDialog::ColorText(int iIndex)
{
    // Unlike the colour and icon lookups this does not bound the index, so it must be 0 to
    // kPaletteSize - 1.
    return QStringLiteral("  ") + QCoreApplication::translate("CEMapPickDialog", kPalette[iIndex].pszName);
}

QIcon CEMapPickDialog::ColorIcon(int iIndex)
{
    if (iIndex < 0 || iIndex >= kPaletteSize)
        iIndex = 0;
    return QIcon(GetCachedPixmap(QString::fromLatin1(kPalette[iIndex].pszIcon)));
}

QVariant CEMapPickDialog::ColorChoices() const
{
    QList<CUserDataInterface> choices;
    for (int i = 0; i < kPaletteSize; ++i)
    {
        CUserDataInterface choice;
        // Slot 0 holds the text and slot 1 the icon; the text is what OnComboBoxTextChanged later
        // matches.
        choice.SetData(ColorText(i), 0);
        choice.SetData(ColorIcon(i), 1);
        choices.append(choice);
    }
    return QVariant::fromValue(choices);
}

void CEMapPickDialog::InitPicks(CTableView* pTable, CValidateLineEdit* pNameEdit, QComboBox* pColorBox,
                                const QList<QWidget*>& modifyWidgets, const QStringList& headers,
                                const QList<int>& widths)
{
    m_pTable = pTable;
    m_pNameEdit = pNameEdit;
    m_pColorBox = pColorBox;
    m_modifyWidgets = modifyWidgets;
    // Call InitPicks once per dialog: the destructor deletes only the model held last.
    m_pPickModel = new QStandardItemModel;
    for (int c = 0; c < headers.size(); ++c)
    {
        m_pPickModel->insertColumn(c);
        m_pPickModel->setHeaderData(c, Qt::Horizontal, headers[c], Qt::DisplayRole);
        m_pPickModel->setHeaderData(c, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                    Qt::TextAlignmentRole);
    }
    m_pPickModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_pTable->setModel(m_pPickModel);
    connect(m_pTable, &CTableView::SignalClickRelease, this, &CEMapPickDialog::OnTableClicked);
    connect(m_pTable, &CTableView::SignalEditingFinished, this, &CEMapPickDialog::OnEditingFinished);
    connect(m_pTable, &CTableView::SignalComboBoxTextChanged, this, &CEMapPickDialog::OnComboBoxTextChanged);
    m_pTable->SetMouseTracking(true);
    // Widths come after setModel, since the header has no columns to size before that.
    for (int c = 0; c < widths.size(); ++c)
        m_pTable->setColumnWidth(c, widths[c]);
    for (QWidget* pWidget : std::as_const(m_modifyWidgets))
        pWidget->hide();
    resize(460, 450);
    m_pNameEdit->setValidator(new CRegExpValidator(kNameBytes, m_pNameEdit));
    for (int i = 0; i < kPaletteSize; ++i)
        m_pColorBox->insertItem(i, ColorIcon(i), ColorText(i));
    m_pColorBox->setCurrentIndex(0);
    // Connected after the box is filled and set to 0, so the setup does not reach OnColorChanged.
    connect(m_pColorBox, &QComboBox::currentIndexChanged, this, &CEMapPickDialog::OnColorChanged);
}

void CEMapPickDialog::AddPickRow(const QModelIndex& index, const QString& strText, unsigned uKey)
{
    auto* pPick = new QStandardItem(strText);
    pPick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    pPick->setCheckState(Qt::Unchecked);
    // The key ties the row to its m_mapPicks entry; KeyOfRow reads it back from this cell.
    pPick->setData(uKey, VxRole::StreamKeyRole);
    auto* pName = new QStandardItem(strText);
    pName->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    pName->setData(ForbiddenCharacters(), VxRole::RegExpRole);
    pName->setData(kNameBytes, VxRole::MaxLengthRole);
    auto* pColor = new QStandardItem(ColorIcon(0), ColorText(0));
    pColor->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    pColor->setData(ColorChoices(), VxRole::ComboItemsRole);
    m_pPickModel->appendRow({pPick, pName, pColor});
    // Every row starts in the map, ticked or not. Keys must differ between rows, as a second
    // insert with the same key replaces the first entry, and should not be 0, which KeyOfRow
    // returns for a missing row.
    m_mapPicks.insert(uKey, tagEmapPick{index, strText, ConvertColor(0), 0});
}

unsigned CEMapPickDialog::KeyOfRow(int iRow) const
{
    const QStandardItem* pItem = m_pPickModel->item(iRow, 0);
    return pItem != nullptr ? pItem->data(VxRole::StreamKeyRole).toUInt() : 0;
}

QString CEMapPickDialog::NameText() const
{
    return m_pNameEdit->text();
}

void CEMapPickDialog::EnterModifyMode(int iRow, const QString& strName)
{
    // Set before the call below, because OnTableClicked does nothing outside modify mode.
    m_bModify = true;
    OnTableClicked(m_pPickModel->index(iRow, 0));
    m_pTable->header()->hide();
    m_pTable->setColumnHidden(1, true);
    m_pTable->setColumnHidden(2, true);
    for (QWidget* pWidget : std::as_const(m_modifyWidgets))
        pWidget->show();
    // Must follow OnTableClicked, which fills the edit with the row's own text.
    m_pNameEdit->setText(strName);
}

void CEMapPickDialog::SetColor(const QColor& color)
{
    m_color = color;
    // A change of index runs OnColorChanged, which in modify mode also reports the colour through
    // EmitColorChange.
    m_pColorBox->setCurrentIndex(ConvertColor(color));
}

void CEMapPickDialog::OnTableClicked(const QModelIndex& index)
{
    if (!m_bModify || !index.isValid())
        return;
    // Makes the ticks exclusive: a click on row 2 of four leaves rows 0, 1 and 3 unticked.
    for (int r = 0; r < m_pPickModel->rowCount(); ++r)
        m_pPickModel->item(r, 0)->setCheckState(r == index.row() ? Qt::Checked : Qt::Unchecked);
    m_pNameEdit->setText(m_pPickModel->item(index.row(), 0)->text());
}

void CEMapPickDialog::OnEditingFinished(const QModelIndex& index)
{
    const unsigned uKey = KeyOfRow(index.row());
    QStandardItem* pName = m_pPickModel->item(index.row(), 1);
    if (pName == nullptr || !m_mapPicks.contains(uKey))
        return;
    // A name of blanks alone is refused by restoring the last stored one; any other text is stored
    // as typed, outer blanks included.
    if (pName->text().trimmed().isEmpty())
        pName->setText(m_mapPicks[uKey].name);
    else
        m_mapPicks[uKey].name = pName->text();
}

void CEMapPickDialog::OnComboBoxTextChanged(const QModelIndex& index)
{
    const unsigned uKey = KeyOfRow(index.row());
    const QStandardItem* pColor = m_pPickModel->item(index.row(), 2);
    if (pColor == nullptr || !m_mapPicks.contains(uKey))
        return;
    for (int i = 0; i < kPaletteSize; ++i)
    {
        // The cell holds only text, so the colour is found by comparing with ColorText in the
        // current language: the text of entry 5 stores blue. Text that matches no entry leaves the
        // stored colour as it was.
        if (ColorText(i) == pColor->text())
        {
            m_mapPicks[uKey].color = ConvertColor(i);
            return;
        }
    }
}

void CEMapPickDialog::OnColorChanged(int iIndex)
{
    m_color = ConvertColor(iIndex);
    if (m_bModify)
        EmitColorChange(m_color);
}

void CEMapPickDialog::Confirm()
{
    if (m_bModify && m_pNameEdit->text().trimmed().isEmpty())
    {
        CToolTip::ShowText(m_pNameEdit->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), m_pNameEdit);
        return;
    }
    for (int r = 0; r < m_pPickModel->rowCount(); ++r)
    {
        // Picks are found by removal: with keys 3 and 7 in the table and only 7 ticked, the map is
        // left with 7.
        if (m_pPickModel->item(r, 0)->checkState() == Qt::Unchecked)
            m_mapPicks.remove(KeyOfRow(r));
    }
    accept();
}
