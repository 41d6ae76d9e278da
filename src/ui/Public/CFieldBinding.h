#pragma once

#include "DataProcess/FixedText.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The fields of a settings form over one stored record, one row per field: how the stored value is
// shown, whether the shown one differs from it, and how it is stored through the record's owner
// (Target, whose setters check the user's right). Show, modified, save and restore come from the one
// table. A field of its own kind is a row of three functions; the common kinds have a maker each.
// Over a device record held as bytes (CRecordBinding) the makers take a field's offset and width, and
// saving writes the fields that differ into the working copy, so that every other byte stays as the
// device sent it. Checks (Range, Verify) run in the order they were added; Validate shows the first
// that fails at its field.
template <class Record, class Target> class CFieldBinding
{
public:
    static constexpr bool BYTE_RECORD =
        std::is_same_v<Record, std::span<const uint8_t>> && std::is_same_v<Target, std::span<uint8_t>>;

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

    // ---- fields of a byte record ---------------------------------------------------------------------

    // A line edit over an unsigned number of 1, 2 or 4 bytes. The text counts as the operator typed it,
    // blanks around it removed; a text that is no number counts as 0.
    CFieldBinding& Number(QLineEdit* pEdit, size_t nOffset, int iWidth) requires BYTE_RECORD
    {
        return Add({[pEdit, nOffset, iWidth](const Record& record)
                    { pEdit->setText(QString::number(ReadRecordField(record, nOffset, iWidth))); },
                    [pEdit, nOffset, iWidth](const Record& record)
                    { return ShownNumber(pEdit) != ReadRecordField(record, nOffset, iWidth); },
                    [pEdit, nOffset, iWidth](Target& target)
                    { WriteRecordField(target, nOffset, iWidth, ShownNumber(pEdit)); }});
    }

    // A combo box whose items carry the stored values as their data. A value no item carries leaves the
    // combo without a current item, and the value stays as it is.
    CFieldBinding& Choice(QComboBox* pCombo, size_t nOffset, int iWidth) requires BYTE_RECORD
    {
        return Add({[pCombo, nOffset, iWidth](const Record& record)
                    { pCombo->setCurrentIndex(pCombo->findData(ReadRecordField(record, nOffset, iWidth))); },
                    [pCombo, nOffset, iWidth](const Record& record)
                    {
                        return pCombo->currentIndex() >= 0 &&
                               pCombo->currentData().toUInt() != ReadRecordField(record, nOffset, iWidth);
                    },
                    [pCombo, nOffset, iWidth](Target& target)
                    { WriteRecordField(target, nOffset, iWidth, pCombo->currentData().toUInt()); }});
    }

    // A check box over a flag field: any value but 0 is on; an unchanged box keeps the stored value.
    CFieldBinding& Flag(QCheckBox* pBox, size_t nOffset, int iWidth) requires BYTE_RECORD
    {
        return Add({[pBox, nOffset, iWidth](const Record& record)
                    { pBox->setChecked(ReadRecordField(record, nOffset, iWidth) != 0); },
                    [pBox, nOffset, iWidth](const Record& record)
                    { return Checked(pBox) != (ReadRecordField(record, nOffset, iWidth) != 0); },
                    [pBox, nOffset, iWidth](Target& target)
                    { WriteRecordField(target, nOffset, iWidth, Checked(pBox) ? 1u : 0u); }});
    }

    // A check box over one bit of a field.
    CFieldBinding& Bit(QCheckBox* pBox, size_t nOffset, int iWidth, int iBit) requires BYTE_RECORD
    {
        return Add({[pBox, nOffset, iWidth, iBit](const Record& record)
                    { pBox->setChecked(ReadRecordBit(record, nOffset, iWidth, iBit)); },
                    [pBox, nOffset, iWidth, iBit](const Record& record)
                    { return Checked(pBox) != ReadRecordBit(record, nOffset, iWidth, iBit); },
                    [pBox, nOffset, iWidth, iBit](Target& target)
                    { WriteRecordBit(target, nOffset, iWidth, iBit, Checked(pBox)); }});
    }

    // A line edit over an 8-bit text of nWidth bytes that a full field leaves without terminator, in the
    // device's code page. Written on a character boundary; compared as the field would keep it. A text
    // left as shown keeps the stored bytes, also those the text cannot give back exactly (bytes of
    // another code page, a character cut at the field's end).
    CFieldBinding& FixedText(QLineEdit* pEdit, size_t nOffset, size_t nWidth) requires BYTE_RECORD
    {
        auto pShown = std::make_shared<std::optional<QString>>();
        return Add({[pEdit, nOffset, nWidth, pShown](const Record& record)
                    {
                        if (nOffset <= record.size() && nWidth <= record.size() - nOffset)
                        {
                            pEdit->setText(FixedTextToQString(
                                reinterpret_cast<const char*>(record.data() + nOffset), nWidth));
                            *pShown = pEdit->text();
                        }
                    },
                    [pEdit, nOffset, nWidth, pShown](const Record& record)
                    {
                        if (nOffset > record.size() || nWidth > record.size() - nOffset)
                            return false;
                        if (pShown->has_value() && pEdit->text() == **pShown)
                            return false;
                        const auto* pField = reinterpret_cast<const char*>(record.data() + nOffset);
                        return KeptFieldText(pEdit->text(), nWidth) !=
                               std::string(pField, ::strnlen(pField, nWidth));
                    },
                    [pEdit, nOffset, nWidth](Target& target)
                    {
                        if (nOffset > target.size() || nWidth > target.size() - nOffset)
                            return;
                        const std::string strKept = KeptFieldText(pEdit->text(), nWidth);
                        std::memcpy(target.data() + nOffset, strKept.data(), strKept.size());
                        std::memset(target.data() + nOffset + strKept.size(), 0, nWidth - strKept.size());
                    }});
    }

    // ---- checks --------------------------------------------------------------------------------------

    // A check of the form: fnFailure gives the message of what is wrong, an empty text when nothing is.
    // The message is shown at pAt.
    CFieldBinding& Verify(QWidget* pAt, std::function<QString()> fnFailure)
    {
        m_checks.push_back({pAt, std::move(fnFailure)});
        return *this;
    }

    // The line edit's number (blanks removed; no number counts as 0) lies from iLow to iHigh.
    CFieldBinding& Range(QLineEdit* pEdit, qint64 iLow, qint64 iHigh, const QString& strFailure)
    {
        return Verify(pEdit,
                      [pEdit, iLow, iHigh, strFailure]
                      {
                          const qint64 iValue = pEdit->text().trimmed().toLongLong();
                          return iValue >= iLow && iValue <= iHigh ? QString() : strFailure;
                      });
    }

    // The first failing check: fnBringToFront (given the field) shows its page, then the field takes the
    // focus and the message shows as a tool tip at its top-left corner. False when a check failed.
    bool Validate(const std::function<void(QWidget*)>& fnBringToFront = {}) const
    {
        for (const CheckRow& check : m_checks)
        {
            const QString strFailure = check.failure();
            if (strFailure.isEmpty())
                continue;
            if (fnBringToFront)
                fnBringToFront(check.pAt);
            if (check.pAt != nullptr)
            {
                check.pAt->setFocus();
                CToolTip::ShowText(check.pAt->mapToGlobal(QPoint(0, 0)), strFailure, check.pAt);
            }
            return false;
        }
        return true;
    }

    static uint32_t ShownNumber(const QLineEdit* pEdit)
    {
        return static_cast<uint32_t>(pEdit->text().trimmed().toLongLong());
    }
    // Device texts are in the language code page (the SDK records' own).
    static std::string DeviceText(const QString& strText) { return QStringToStdString(strText, true); }
    // The bytes a field of nWidth keeps of the text: whole characters of the code page only, so that
    // a field never ends in half a character, whatever the page's byte patterns.
    static std::string KeptFieldText(const QString& strText, size_t nWidth)
    {
        std::string strKept;
        for (qsizetype i = 0; i < strText.size();)
        {
            const qsizetype n = strText.at(i).isHighSurrogate() && i + 1 < strText.size() ? 2 : 1;
            const std::string strChar = DeviceText(strText.mid(i, n));
            if (strKept.size() + strChar.size() > nWidth)
                break;
            strKept += strChar;
            i += n;
        }
        return strKept;
    }

    static bool Checked(const QCheckBox* pBox) { return pBox->checkState() == Qt::Checked; }
    static std::string LocalText(const QString& strText) { return QStringToStdString(strText); }
    static std::string Utf8Text(const QString& strText) { return strText.toStdString(); }
    static bool SameText(const QString& strShown, const char* pszStored, int iWidth)
    {
        return QStringToStdString(strShown).substr(0, iWidth) == std::string(pszStored).substr(0, iWidth);
    }

private:
    struct CheckRow
    {
        QWidget* pAt;
        std::function<QString()> failure;
    };

    std::vector<Row> m_rows;
    std::vector<CheckRow> m_checks;
};

// The fields of a device record held as bytes: shown from and compared with one copy, saved into the
// working copy.
using CRecordBinding = CFieldBinding<std::span<const uint8_t>, std::span<uint8_t>>;
