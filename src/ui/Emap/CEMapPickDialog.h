#pragma once

#include "Public/CBaseDialog.h"

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

class CTableView;
class CValidateLineEdit;
class QComboBox;
class QStandardItemModel;

// One row the operator may pick in a hot-spot or hot-region dialog.
struct tagEmapPick
{
    QPersistentModelIndex index;
    QString name;
    QColor color;
    int icon = -1;
};
using tagHotspotPick = tagEmapPick;
using tagHotRegionPick = tagEmapPick;

// What the hot-spot and hot-region dialogs share: a table of rows to tick with an editable name and a
// colour from the e-map palette each, and, once switched to modify mode, one name and colour for the
// single picked row. The dialog only collects; the page applies the picks after Accepted.
class CEMapPickDialog : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kPaletteSize = 7;
    // A palette index gives its colour (any other index green), a colour its index (any other colour 0).
    static QColor ConvertColor(int iIndex);
    static int ConvertColor(const QColor& color);
    // The palette entry as the combo boxes show it: two blanks and the colour's name.
    static QString ColorText(int iIndex);
    static QIcon ColorIcon(int iIndex);

    ~CEMapPickDialog() override;

    void SetColor(const QColor& color);
    QColor GetColor() const { return m_color; }
    int GetIcon() const { return 0; }
    bool IsModifyMode() const { return m_bModify; }
    QStandardItemModel* PickModel() const { return m_pPickModel; }
    CTableView* PickTable() const { return m_pTable; }

protected:
    explicit CEMapPickDialog(QWidget* pParent);

    // After the form is set up: the table gets the pick model with these three headers and widths;
    // the modify widgets stay hidden until modify mode.
    void InitPicks(CTableView* pTable, CValidateLineEdit* pNameEdit, QComboBox* pColorBox,
                   const QList<QWidget*>& modifyWidgets, const QStringList& headers,
                   const QList<int>& widths);
    void AddPickRow(const QModelIndex& index, const QString& strText, unsigned uKey);
    // Picks the row alone, shows the modify widgets and puts the name into the name edit.
    void EnterModifyMode(int iRow, const QString& strName);
    // The stream or map key a table row holds; 0 for a row out of range.
    unsigned KeyOfRow(int iRow) const;
    QString NameText() const;
    // Accepts unless modify mode has an empty name; unticked rows leave the picks first.
    void Confirm();
    virtual void EmitColorChange(const QColor& color) = 0;

    QMap<unsigned, tagEmapPick> m_mapPicks;

private:
    void OnTableClicked(const QModelIndex& index);
    void OnEditingFinished(const QModelIndex& index);
    void OnComboBoxTextChanged(const QModelIndex& index);
    void OnColorChanged(int iIndex);
    QVariant ColorChoices() const;

    QStandardItemModel* m_pPickModel = nullptr;
    CTableView* m_pTable = nullptr;
    CValidateLineEdit* m_pNameEdit = nullptr;
    QComboBox* m_pColorBox = nullptr;
    QList<QWidget*> m_modifyWidgets;
    QColor m_color;
    bool m_bModify = false;
};
