#pragma once

#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The fields of a settings form over one stored record, one row per field: how the stored value is
// shown, whether the shown one differs from it, and how it is stored through the record's owner
// (Target, whose setters check the user's right). Show, modified, save and restore come from the one
// table. A field of its own kind is a row of three functions; the common kinds have a maker each.
template <class Record, class Target> class CFieldBinding
{
public:
    struct Row
    {
        std::function<void(const Record&)> show;
        // False when the field leaves the stored value as it is (an unset combo, say).
        std::function<bool(const Record&)> differs;
        // Called only when the row differs; empty for a field its form stores itself.
        std::function<void(Target&)> save;
    };

    CFieldBinding& Add(Row row)
    {
        m_rows.push_back(std::move(row));
        return *this;
    }

    void Show(const Record& record) const
    {
        for (const Row& row : m_rows)
        {
            if (row.show)
                row.show(record);
        }
    }

    bool IsModified(const Record& record) const
    {
        for (const Row& row : m_rows)
        {
            if (row.differs && row.differs(record))
                return true;
        }
        return false;
    }

    // Stores every field that differs, in the order of the rows.
    void Save(Target& target, const Record& record) const
    {
        for (const Row& row : m_rows)
        {
            if (row.save && row.differs && row.differs(record))
                row.save(target);
        }
    }

    // A check box over a flag (a bool, or an int stored as 0 or 1).
    template <class Member, class Setter>
    CFieldBinding& Check(QCheckBox* pBox, Member Record::*pMember, Setter set)
    {
        return Add({[pBox, pMember](const Record& record) { pBox->setChecked(record.*pMember != 0); },
                    [pBox, pMember](const Record& record) { return Checked(pBox) != (record.*pMember != 0); },
                    [pBox, set](Target& target)
                    { std::invoke(set, target, static_cast<Member>(Checked(pBox))); }});
    }

    // A combo box over a number: toIndex gives the item of a stored value (-1 for none), toValue the value
    // of an item. A combo without a current item leaves the value as it is.
    template <class Member, class Setter>
    CFieldBinding& Choice(QComboBox* pCombo, Member Record::*pMember, Setter set,
                          std::function<int(int)> toIndex, std::function<int(int)> toValue)
    {
        return Add({[pCombo, pMember, toIndex](const Record& record)
                    { pCombo->setCurrentIndex(toIndex(static_cast<int>(record.*pMember))); },
                    [pCombo, pMember, toValue](const Record& record)
                    {
                        return pCombo->currentIndex() >= 0 &&
                               toValue(pCombo->currentIndex()) != static_cast<int>(record.*pMember);
                    },
                    [pCombo, set, toValue](Target& target)
                    { std::invoke(set, target, static_cast<Member>(toValue(pCombo->currentIndex()))); }});
    }

    // A text over a fixed-width text field. Texts compare as the record keeps them (at most iWidth bytes
    // in the local code page); encode gives the bytes handed to the setter.
    template <size_t N, class Setter>
    CFieldBinding& Text(std::function<QString()> shown, std::function<void(const QString&)> show,
                        char (Record::*pMember)[N], int iWidth, Setter set,
                        std::string (*encode)(const QString&) = &LocalText)
    {
        Row row{[show, pMember](const Record& record) { show(LocalToQString(record.*pMember)); },
                [shown, pMember, iWidth](const Record& record)
                { return !SameText(shown(), record.*pMember, iWidth); },
                [shown, set, encode](Target& target) { std::invoke(set, target, encode(shown())); }};
        // No setter: the form stores the field itself.
        if constexpr (std::is_member_pointer_v<Setter> || std::is_pointer_v<Setter>)
        {
            if (set == nullptr)
                row.save = nullptr;
        }
        return Add(std::move(row));
    }

    template <size_t N, class Setter>
    CFieldBinding& Text(QLineEdit* pEdit, char (Record::*pMember)[N], int iWidth, Setter set,
                        std::string (*encode)(const QString&) = &LocalText)
    {
        return Text([pEdit] { return pEdit->text(); },
                    [pEdit](const QString& strText) { pEdit->setText(strText); }, pMember, iWidth, set,
                    encode);
    }

    static bool Checked(const QCheckBox* pBox) { return pBox->checkState() == Qt::Checked; }
    static std::string LocalText(const QString& strText) { return QStringToStdString(strText); }
    static std::string Utf8Text(const QString& strText) { return strText.toStdString(); }
    static bool SameText(const QString& strShown, const char* pszStored, int iWidth)
    {
        return QStringToStdString(strShown).substr(0, iWidth) == std::string(pszStored).substr(0, iWidth);
    }

private:
    std::vector<Row> m_rows;
};
