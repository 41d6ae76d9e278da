#pragma once

#include "DataProcess/FixedText.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A field of a packed SDK record, reached from the record's type Root by a path of member pointers and
// array indexes (&QDR_NETCFG_V30::ethernet, 0, &QDR_ETHERNET_V30::mtu): its place and type come from the
// members. It is read and written by value through the record's bytes (no reference to a packed member
// is ever bound), and only over a record of Root's size; an index past its array makes the path invalid,
// and an invalid path reads zeros and writes nothing.
template <class Root, class Leaf> struct CFieldPath
{
    static_assert(std::is_trivially_copyable_v<Leaf>);
    size_t nOffset = 0;
    bool bValid = false;

    bool Fits(size_t nRecord) const { return bValid && nRecord == sizeof(Root); }
    template <class L = Leaf>
    requires(!std::is_array_v<L>) L Read(std::span<const uint8_t> record)
    const
    {
        L value{};
        if (Fits(record.size()))
            std::memcpy(&value, record.data() + nOffset, sizeof(Leaf));
        return value;
    }
    template <class L = Leaf>
    requires(!std::is_array_v<L>) void Write(std::span<uint8_t> record, const L& value) const
    {
        if (Fits(record.size()))
            std::memcpy(record.data() + nOffset, &value, sizeof(Leaf));
    }
};

namespace FieldPaths
{

template <class Obj> const Obj& Walk(const Obj& obj, bool&)
{
    return obj;
}
template <class Item, size_t K, class Index, class... Rest>
requires std::is_integral_v<Index>
const auto& Walk(const Item (&items)[K], bool& bValid, Index index, Rest... rest);

template <class Obj, class S, class M, class... Rest>
const auto& Walk(const Obj& obj, bool& bValid, M S::*pMember, Rest... rest)
{
    static_assert(std::is_same_v<Obj, S>, "each member belongs to the struct the path reached");
    return Walk(obj.*pMember, bValid, rest...);
}
template <class Item, size_t K, class Index, class... Rest>
requires std::is_integral_v<Index>
const auto& Walk(const Item (&items)[K], bool& bValid, Index index, Rest... rest)
{
    const bool bInside = std::cmp_greater_equal(index, 0) && std::cmp_less(index, K);
    bValid = bValid && bInside;
    return Walk(items[bInside ? static_cast<size_t>(index) : 0], bValid, rest...);
}

// The place of the path's field, measured on a zeroed record of the type.
template <class Root, class... Steps> auto Make(Steps... steps)
{
    static const Root s_probe{};
    bool bValid = true;
    const auto& leaf = Walk(s_probe, bValid, steps...);
    CFieldPath<Root, std::remove_cvref_t<decltype(leaf)>> path;
    path.nOffset = static_cast<size_t>(reinterpret_cast<const unsigned char*>(std::addressof(leaf)) -
                                       reinterpret_cast<const unsigned char*>(&s_probe));
    path.bValid = bValid;
    return path;
}

} // namespace FieldPaths

template <class S, class M, class... Rest> auto FieldPath(M S::*pMember, Rest... rest)
{
    return FieldPaths::Make<S>(pMember, rest...);
}

// Wipes bytes that held a secret so that no copy of it stays behind in freed memory.
inline void WipeBytes(std::span<uint8_t> bytes)
{
    volatile uint8_t* p = bytes.data();
    for (size_t i = 0; i < bytes.size(); ++i)
        p[i] = 0;
}
inline void WipeText(std::string& strText)
{
    WipeBytes({reinterpret_cast<uint8_t*>(strText.data()), strText.size()});
}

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

    // A row with what its options need.
    struct Entry : Row
    {
        // The row's widget: where checks added after the row show, and whose edits EditedOnly watches.
        QWidget* pWidget = nullptr;
        bool bEditedOnly = false;
        // A text row's writer: zeroes the field, then writes the text (the secret option stores by it).
        std::function<void(Target&, const QString&)> putText;
        // What Show left in the widget; texts in the client's code page instead of the device's.
        struct State
        {
            QVariant shown;
            bool bClientCodec = false;
        };
        std::shared_ptr<State> pState = std::make_shared<State>();
    };

    CFieldBinding& Add(Row row, QWidget* pWidget = nullptr)
    {
        Entry entry;
        static_cast<Row&>(entry) = std::move(row);
        entry.pWidget = pWidget;
        m_rows.push_back(std::move(entry));
        return *this;
    }

    // The rows' widgets, in their order (a row of its own kind may have none).
    std::vector<QWidget*> Widgets() const
    {
        std::vector<QWidget*> vecWidgets;
        for (const Entry& row : m_rows)
        {
            if (row.pWidget != nullptr)
                vecWidgets.push_back(row.pWidget);
        }
        return vecWidgets;
    }

    void Show(const Record& record) const
    {
        for (const Entry& row : m_rows)
        {
            if (row.show)
                row.show(record);
            if (row.pWidget != nullptr)
                row.pState->shown = WidgetState(row.pWidget);
        }
    }

    bool IsModified(const Record& record) const
    {
        for (const Entry& row : m_rows)
        {
            if (Differs(row, record))
                return true;
        }
        return false;
    }

    // Stores every field that differs, in the order of the rows.
    void Save(Target& target, const Record& record) const
    {
        for (const Entry& row : m_rows)
        {
            if (row.save && Differs(row, record))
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
    // By offset and width, for the pages whose records are not yet held by their SDK type; a typed record
    // uses the member-path rows below.

    // A line edit over an unsigned number of 1, 2 or 4 bytes. The text counts as the operator typed it,
    // blanks around it removed; a text that is no number counts as 0.
    CFieldBinding& Number(QLineEdit* pEdit, size_t nOffset, int iWidth) requires BYTE_RECORD
    {
        return Add({[pEdit, nOffset, iWidth](const Record& record)
                    { pEdit->setText(QString::number(ReadRecordField(record, nOffset, iWidth))); },
                    [pEdit, nOffset, iWidth](const Record& record)
                    { return ShownNumber(pEdit) != ReadRecordField(record, nOffset, iWidth); },
                    [pEdit, nOffset, iWidth](Target& target)
                    { WriteRecordField(target, nOffset, iWidth, ShownNumber(pEdit)); }},
                   pEdit);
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
                    { WriteRecordField(target, nOffset, iWidth, pCombo->currentData().toUInt()); }},
                   pCombo);
    }

    // A check box over a flag field: any value but 0 is on; an unchanged box keeps the stored value.
    CFieldBinding& Flag(QCheckBox* pBox, size_t nOffset, int iWidth) requires BYTE_RECORD
    {
        return Add({[pBox, nOffset, iWidth](const Record& record)
                    { pBox->setChecked(ReadRecordField(record, nOffset, iWidth) != 0); },
                    [pBox, nOffset, iWidth](const Record& record)
                    { return Checked(pBox) != (ReadRecordField(record, nOffset, iWidth) != 0); },
                    [pBox, nOffset, iWidth](Target& target)
                    { WriteRecordField(target, nOffset, iWidth, Checked(pBox) ? 1u : 0u); }},
                   pBox);
    }

    // A check box over one bit of a field.
    CFieldBinding& Bit(QCheckBox* pBox, size_t nOffset, int iWidth, int iBit) requires BYTE_RECORD
    {
        return Add({[pBox, nOffset, iWidth, iBit](const Record& record)
                    { pBox->setChecked(ReadRecordBit(record, nOffset, iWidth, iBit)); },
                    [pBox, nOffset, iWidth, iBit](const Record& record)
                    { return Checked(pBox) != ReadRecordBit(record, nOffset, iWidth, iBit); },
                    [pBox, nOffset, iWidth, iBit](Target& target)
                    { WriteRecordBit(target, nOffset, iWidth, iBit, Checked(pBox)); }},
                   pBox);
    }

    // A line edit over an 8-bit text of nWidth bytes that a full field leaves without terminator, in the
    // device's code page. Written on a character boundary; compared as the field would keep it. A text
    // left as shown keeps the stored bytes, also those the text cannot give back exactly (bytes of
    // another code page, a character cut at the field's end).
    CFieldBinding& FixedText(QLineEdit* pEdit, size_t nOffset, size_t nWidth) requires BYTE_RECORD
    {
        return FixedTextAt(pEdit, nOffset, nWidth, 0);
    }

    // ---- fields of a typed record (its bytes), reached by a path of members ----------------------------
    // Each takes the path's steps (&Record::member, index, &Item::member ...) or a CFieldPath; the field's
    // width and type come from its member. A record not of the path's type is neither shown nor written.

    // A line edit over a number. The text counts as the operator typed it, blanks around it removed; a
    // text that is no number counts as 0.
    template <class Root, class Leaf>
    requires BYTE_RECORD && std::is_integral_v<Leaf> CFieldBinding& Number(QLineEdit* pEdit,
                                                                           CFieldPath<Root, Leaf> path)
    {
        const auto shown = [pEdit] { return static_cast<Leaf>(ShownNumber(pEdit)); };
        return AddTyped(
            pEdit, path,
            [pEdit, path](const Record& record) { pEdit->setText(QString::number(path.Read(record))); },
            [pEdit, path](const Record& record)
            {
                if constexpr (std::is_signed_v<Leaf>)
                    return pEdit->text().trimmed().toLongLong() != path.Read(record);
                else
                    return ShownNumber(pEdit) != path.Read(record);
            },
            [path, shown](Target& target) { path.Write(target, shown()); });
    }

    // A combo box over a number: the item carrying the value as its data, or, for items without data,
    // the item of that index. A value no item stands for leaves the combo without a current item, and
    // the value stays as it is.
    template <class Root, class Leaf>
    requires BYTE_RECORD && std::is_integral_v<Leaf> CFieldBinding& Choice(QComboBox* pCombo,
                                                                           CFieldPath<Root, Leaf> path)
    {
        const auto value = [pCombo]
        {
            const QVariant data = pCombo->currentData();
            return data.isValid() ? static_cast<Leaf>(data.toLongLong())
                                  : static_cast<Leaf>(pCombo->currentIndex());
        };
        return AddTyped(
            pCombo, path,
            [pCombo, path](const Record& record)
            {
                const Leaf stored = path.Read(record);
                const bool bData = pCombo->count() > 0 && pCombo->itemData(0).isValid();
                const qint64 iStored = static_cast<qint64>(stored);
                pCombo->setCurrentIndex(bData ? pCombo->findData(QVariant::fromValue(iStored))
                                        : iStored >= 0 && iStored < pCombo->count()
                                            ? static_cast<int>(iStored)
                                            : -1);
            },
            [pCombo, path, value](const Record& record)
            { return pCombo->currentIndex() >= 0 && value() != path.Read(record); },
            [path, value](Target& target) { path.Write(target, value()); });
    }

    // A check box over a flag: any value but 0 is on; an unchanged box keeps the stored value.
    template <class Root, class Leaf>
    requires BYTE_RECORD &&
        (std::is_integral_v<Leaf> || std::is_enum_v<Leaf>)CFieldBinding& Flag(QCheckBox* pBox,
                                                                              CFieldPath<Root, Leaf> path)
    {
        return AddTyped(
            pBox, path, [pBox, path](const Record& record) { pBox->setChecked(path.Read(record) != Leaf{}); },
            [pBox, path](const Record& record) { return Checked(pBox) != (path.Read(record) != Leaf{}); },
            [pBox, path](Target& target) { path.Write(target, static_cast<Leaf>(Checked(pBox))); });
    }

    // A check box over one bit of a number.
    template <class Root, class Leaf>
    requires BYTE_RECORD && std::is_unsigned_v<Leaf> CFieldBinding& Bit(QCheckBox* pBox,
                                                                        CFieldPath<Root, Leaf> path, int iBit)
    {
        if (iBit < 0 || iBit >= static_cast<int>(8 * sizeof(Leaf)))
            path.bValid = false;
        const Leaf mask = static_cast<Leaf>(Leaf{1} << (iBit & (8 * sizeof(Leaf) - 1)));
        return AddTyped(
            pBox, path,
            [pBox, path, mask](const Record& record) { pBox->setChecked((path.Read(record) & mask) != 0); },
            [pBox, path, mask](const Record& record)
            { return Checked(pBox) != ((path.Read(record) & mask) != 0); },
            [pBox, path, mask](Target& target)
            {
                const Leaf value = path.Read(target);
                path.Write(target, static_cast<Leaf>(Checked(pBox) ? value | mask : value & ~mask));
            });
    }
    template <class First, class... Rest>
    requires BYTE_RECORD && std::is_member_object_pointer_v<First> &&
        (sizeof...(Rest) >= 1) CFieldBinding& Bit(QCheckBox* pBox, First first, Rest... rest)
    {
        const auto steps = std::make_tuple(first, rest...);
        const int iBit = static_cast<int>(std::get<sizeof...(Rest)>(steps));
        return [&]<size_t... I>(std::index_sequence<I...>)->CFieldBinding&
        {
            return Bit(pBox, FieldPath(std::get<I>(steps)...), iBit);
        }
        (std::make_index_sequence<sizeof...(Rest)>());
    }

    // A line edit over a text field as FixedText below (the device's code page, whole characters).
    template <class Root, size_t N>
    requires BYTE_RECORD CFieldBinding& FixedText(QLineEdit* pEdit, CFieldPath<Root, char[N]> path)
    {
        return FixedTextAt(pEdit, path.bValid ? path.nOffset : SIZE_MAX, N, sizeof(Root));
    }

    // A line edit over a text field as the service dialogs keep it: shown as the device wrote it (up to
    // its first zero byte, control characters as blanks), stored without the blanks around it, the field
    // zeroed first and the text cut on a character boundary. Device code page unless ClientCodec.
    template <class Root, size_t N>
    requires BYTE_RECORD CFieldBinding& Text(QLineEdit* pEdit, CFieldPath<Root, char[N]> path)
    {
        auto pState = std::make_shared<typename Entry::State>();
        const auto stored = [path](const Record& record)
        {
            const auto* pField = reinterpret_cast<const char*>(record.data() + path.nOffset);
            return std::string(pField, ::strnlen(pField, N));
        };
        Entry row;
        static_cast<Row&>(row) =
            Row{[pEdit, path, pState](const Record& record)
                {
                    if (path.Fits(record.size()))
                        pEdit->setText(
                            DeviceTextToQString(reinterpret_cast<const char*>(record.data() + path.nOffset),
                                                N, !pState->bClientCodec));
                },
                [pEdit, path, pState, stored](const Record& record)
                {
                    return path.Fits(record.size()) &&
                           KeptFieldText(pEdit->text().trimmed(), N, !pState->bClientCodec) != stored(record);
                },
                [pEdit, path, pState](Target& target)
                { PutText(target, path, pEdit->text().trimmed(), !pState->bClientCodec); }};
        row.pWidget = pEdit;
        row.putText = [path, pState](Target& target, const QString& strText)
        { PutText(target, path, strText, !pState->bClientCodec); };
        row.pState = pState;
        m_rows.push_back(std::move(row));
        return *this;
    }

    // The path's steps in place of a CFieldPath.
    template <class First, class... Rest>
    requires BYTE_RECORD && std::is_member_object_pointer_v<First> CFieldBinding& Number(QLineEdit* pEdit,
                                                                                         First first,
                                                                                         Rest... rest)
    {
        return Number(pEdit, FieldPath(first, rest...));
    }
    template <class First, class... Rest>
    requires BYTE_RECORD && std::is_member_object_pointer_v<First> CFieldBinding& Choice(QComboBox* pCombo,
                                                                                         First first,
                                                                                         Rest... rest)
    {
        return Choice(pCombo, FieldPath(first, rest...));
    }
    template <class First, class... Rest>
    requires BYTE_RECORD && std::is_member_object_pointer_v<First> CFieldBinding& Flag(QCheckBox* pBox,
                                                                                       First first,
                                                                                       Rest... rest)
    {
        return Flag(pBox, FieldPath(first, rest...));
    }
    template <class First, class... Rest>
    requires BYTE_RECORD && std::is_member_object_pointer_v<First> CFieldBinding& FixedText(QLineEdit* pEdit,
                                                                                            First first,
                                                                                            Rest... rest)
    {
        return FixedText(pEdit, FieldPath(first, rest...));
    }
    template <class First, class... Rest>
    requires BYTE_RECORD && std::is_member_object_pointer_v<First> CFieldBinding& Text(QLineEdit* pEdit,
                                                                                       First first,
                                                                                       Rest... rest)
    {
        return Text(pEdit, FieldPath(first, rest...));
    }

    // A typed record's rows over the record itself.
    template <class T>
    requires BYTE_RECORD void ShowRecord(const T& record) const { Show(Vexmira::RecordBytes(record)); }
    template <class T>
    requires BYTE_RECORD bool IsRecordModified(const T& record) const
    {
        return IsModified(Vexmira::RecordBytes(record));
    }
    template <class T>
    requires BYTE_RECORD void SaveRecord(T& record) const
    {
        Target bytes = Vexmira::RecordBytes(record);
        Save(bytes, bytes);
    }

    // ---- row options (on the row added last) ----------------------------------------------------------

    // The field is written only when its widget was edited after Show, so that a form confirmed without
    // edits returns every byte as it came (a text's bytes after its terminator included).
    CFieldBinding& EditedOnly()
    {
        if (!m_rows.empty())
            m_rows.back().bEditedOnly = true;
        return *this;
    }

    // A text field holding a secret never reaches its widget: the widget echoes as a password and starts
    // empty with the placeholder "unchanged"; empty, it keeps the stored bytes; a typed secret (blanks
    // around it removed) is written over the zeroed field and the widget emptied.
    CFieldBinding& Secret()
    {
        if (m_rows.empty())
            return *this;
        Entry& row = m_rows.back();
        auto* pEdit = qobject_cast<QLineEdit*>(row.pWidget);
        if (pEdit == nullptr || !row.putText)
            return *this;
        MakeSecret(pEdit);
        row.bEditedOnly = false;
        row.show = [pEdit](const Record&) { pEdit->clear(); };
        row.differs = [pEdit](const Record&) { return !pEdit->text().trimmed().isEmpty(); };
        row.save = [pEdit, put = row.putText](Target& target)
        {
            put(target, pEdit->text().trimmed());
            pEdit->clear();
        };
        return *this;
    }

    // The text is in the client's code page, not the device's.
    CFieldBinding& ClientCodec()
    {
        if (!m_rows.empty())
            m_rows.back().pState->bClientCodec = true;
        return *this;
    }

    // The widget of a row was edited since Show (or never shown).
    bool Edited(const QWidget* pWidget) const
    {
        for (const Entry& row : m_rows)
        {
            if (row.pWidget == pWidget)
                return !row.pState->shown.isValid() || WidgetState(pWidget) != row.pState->shown;
        }
        return true;
    }

    // A check of a form's own: the field takes the focus and the message shows beside it.
    static void Refuse(QWidget* pAt, const QString& strFailure)
    {
        pAt->setFocus();
        CToolTip::ShowText(pAt->mapToGlobal(QPoint(0, 0)), strFailure, pAt);
    }

    static void MakeSecret(QLineEdit* pEdit)
    {
        pEdit->setEchoMode(QLineEdit::Password);
        pEdit->setPlaceholderText(QCoreApplication::translate("CFieldBinding", "unchanged"));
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
                          const qint64 iValue = ShownValue(pEdit);
                          return iValue >= iLow && iValue <= iHigh ? QString() : strFailure;
                      });
    }

    // The number of the row added last (a line edit) lies from iLow to iHigh; shown at its widget.
    CFieldBinding& Range(qint64 iLow, qint64 iHigh, const QString& strFailure)
    {
        auto* pEdit = m_rows.empty() ? nullptr : qobject_cast<QLineEdit*>(m_rows.back().pWidget);
        Q_ASSERT(pEdit != nullptr);
        return pEdit == nullptr ? *this : Range(pEdit, iLow, iHigh, strFailure);
    }

    // The check added last runs only while fnWhen holds (its page is editable, its field shown).
    CFieldBinding& When(std::function<bool()> fnWhen)
    {
        if (!m_checks.empty())
        {
            m_checks.back().failure =
                [fnWhen = std::move(fnWhen), fnFailure = std::move(m_checks.back().failure)]
            { return fnWhen() ? fnFailure() : QString(); };
        }
        return *this;
    }

    // A check of the row added last, shown at its widget.
    CFieldBinding& Verify(std::function<QString()> fnFailure)
    {
        return Verify(m_rows.empty() ? nullptr : m_rows.back().pWidget, std::move(fnFailure));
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
                Refuse(check.pAt, strFailure);
            return false;
        }
        return true;
    }

    static qint64 ShownValue(const QLineEdit* pEdit) { return pEdit->text().trimmed().toLongLong(); }
    static uint32_t ShownNumber(const QLineEdit* pEdit)
    {
        return static_cast<uint32_t>(pEdit->text().trimmed().toLongLong());
    }
    // Device texts are in the language code page (the SDK records' own).
    static std::string DeviceText(const QString& strText) { return QStringToStdString(strText, true); }
    // The bytes a field of nWidth keeps of the text: whole characters of the code page only, so that
    // a field never ends in half a character, whatever the page's byte patterns.
    static std::string KeptFieldText(const QString& strText, size_t nWidth, bool bLanguageCodec = true)
    {
        std::string strKept;
        for (qsizetype i = 0; i < strText.size();)
        {
            const qsizetype n = strText.at(i).isHighSurrogate() && i + 1 < strText.size() ? 2 : 1;
            const std::string strChar = QStringToStdString(strText.mid(i, n), bLanguageCodec);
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
    // nWhole: the size a record must have (0: any that holds the field).
    CFieldBinding& FixedTextAt(QLineEdit* pEdit, size_t nOffset, size_t nWidth, size_t nWhole)
    {
        const auto fits = [nOffset, nWidth, nWhole](size_t nSize)
        { return nOffset <= nSize && nWidth <= nSize - nOffset && (nWhole == 0 || nSize == nWhole); };
        auto pShown = std::make_shared<std::optional<QString>>();
        Row row{[pEdit, nOffset, nWidth, pShown, fits](const Record& record)
                {
                    if (fits(record.size()))
                    {
                        pEdit->setText(FixedTextToQString(
                            reinterpret_cast<const char*>(record.data() + nOffset), nWidth));
                        *pShown = pEdit->text();
                    }
                },
                [pEdit, nOffset, nWidth, pShown, fits](const Record& record)
                {
                    if (!fits(record.size()))
                        return false;
                    if (pShown->has_value() && pEdit->text() == **pShown)
                        return false;
                    const auto* pField = reinterpret_cast<const char*>(record.data() + nOffset);
                    return KeptFieldText(pEdit->text(), nWidth) !=
                           std::string(pField, ::strnlen(pField, nWidth));
                },
                [pEdit, nOffset, nWidth, fits](Target& target)
                {
                    if (!fits(target.size()))
                        return;
                    const std::string strKept = KeptFieldText(pEdit->text(), nWidth);
                    std::memcpy(target.data() + nOffset, strKept.data(), strKept.size());
                    std::memset(target.data() + nOffset + strKept.size(), 0, nWidth - strKept.size());
                }};
        return Add(std::move(row), pEdit);
    }

    template <class Root, class Leaf, class Show, class Differs, class Save>
    CFieldBinding& AddTyped(QWidget* pWidget, const CFieldPath<Root, Leaf>& path, Show show, Differs differs,
                            Save save)
    {
        Row row{[path, show](const Record& record)
                {
                    if (path.Fits(record.size()))
                        show(record);
                },
                [path, differs](const Record& record) { return path.Fits(record.size()) && differs(record); },
                [path, save](Target& target)
                {
                    if (path.Fits(target.size()))
                        save(target);
                }};
        return Add(std::move(row), pWidget);
    }

    template <class Root, size_t N>
    static void PutText(Target& target, const CFieldPath<Root, char[N]>& path, const QString& strText,
                        bool bLanguageCodec)
    {
        if (!path.Fits(target.size()))
            return;
        std::string strKept = KeptFieldText(strText, N, bLanguageCodec);
        std::memset(target.data() + path.nOffset, 0, N);
        std::memcpy(target.data() + path.nOffset, strKept.data(), strKept.size());
        WipeText(strKept);
    }

    // What the operator sees in a widget, to tell an edit from what Show put there.
    static QVariant WidgetState(const QWidget* pWidget)
    {
        if (const auto* pEdit = qobject_cast<const QLineEdit*>(pWidget))
            return pEdit->text();
        if (const auto* pBox = qobject_cast<const QCheckBox*>(pWidget))
            return static_cast<int>(pBox->checkState());
        if (const auto* pCombo = qobject_cast<const QComboBox*>(pWidget))
            return pCombo->currentIndex();
        return {};
    }

    static bool Differs(const Entry& row, const Record& record)
    {
        if (!row.differs)
            return false;
        if (row.bEditedOnly && row.pState->shown.isValid() && WidgetState(row.pWidget) == row.pState->shown)
            return false;
        return row.differs(record);
    }

    struct CheckRow
    {
        QWidget* pAt;
        std::function<QString()> failure;
    };

    std::vector<Entry> m_rows;
    std::vector<CheckRow> m_checks;
};

// The fields of a device record held as bytes: shown from and compared with one copy, saved into the
// working copy.
using CRecordBinding = CFieldBinding<std::span<const uint8_t>, std::span<uint8_t>>;
