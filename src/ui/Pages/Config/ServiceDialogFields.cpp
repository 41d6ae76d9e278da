/*
 * Moves values between fixed-offset record fields and dialog widgets, leaving untouched fields
 * byte for byte as they were. The Show functions fill a widget and keep what it then holds in a
 * dynamic property; Edited compares the widget with that property, and the Store functions write
 * only on a difference. Secrets bypass this: nothing is shown, and any typed text counts as a
 * change.
 */
#include "ServiceDialogFields.h"

#include "Public/CToolTip.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

namespace ServiceFields
{

namespace
{

constexpr char SHOWN[] = "vxShown";

bool Fits(std::span<const uint8_t> record, size_t nOffset, size_t nWidth)
{
    // Subtracting after the first test cannot wrap, as nOffset + nWidth could: in 100 bytes,
    // offset 90 leaves 10, so a width of 20 is refused.
    return nOffset <= record.size() && nWidth <= record.size() - nOffset;
}

void PutBytes(std::span<uint8_t> record, size_t nOffset, size_t nWidth, const QString& strText,
              bool bLanguageCodec)
{
    if (!Fits(record, nOffset, nWidth))
        return;
    std::string strBytes = QStringToStdString(strText, bLanguageCodec);
    // Zeroed first so a shorter text leaves no tail of the old one. Text of nWidth bytes or more
    // is cut there and has no terminator.
    std::memset(record.data() + nOffset, 0, nWidth);
    std::memcpy(record.data() + nOffset, strBytes.data(), std::min(strBytes.size(), nWidth));
    // StoreSecret comes through here too, so the converted bytes may be a password.
    Wipe({reinterpret_cast<uint8_t*>(strBytes.data()), strBytes.size()});
}

} // namespace

void ShowText(QLineEdit* pEdit, std::span<const uint8_t> record, size_t nOffset, size_t nWidth,
              bool bLanguageCodec)
{
    const QString strText = Fits(record, nOffset, nWidth)
                                ? DeviceTextToQString(reinterpret_cast<const char*>(record.data() + nOffset),
                                                      nWidth, bLanguageCodec)
                                : QString();
    pEdit->setText(strText);
    // Read back from the widget, which may have shortened the text to its maximum length;
    // comparing with strText would then report an edit nobody made.
    pEdit->setProperty(SHOWN, pEdit->text());
}

void ShowNumber(QLineEdit* pEdit, uint32_t nValue)
{
    pEdit->setText(QString::number(nValue));
    pEdit->setProperty(SHOWN, pEdit->text());
}

void ShowFlag(QCheckBox* pBox, bool bOn)
{
    pBox->setChecked(bOn);
    pBox->setProperty(SHOWN, bOn);
}

void ShowIndex(QComboBox* pBox, int iIndex)
{
    pBox->setCurrentIndex(iIndex);
    // An index outside the list reads back as -1, so an untouched box still counts as unedited and
    // the record keeps its value.
    pBox->setProperty(SHOWN, pBox->currentIndex());
}

// A widget that was never shown a value counts as edited, so its content gets stored; kinds other
// than these three never do. A value changed and then restored is no edit.
bool Edited(const QWidget* pWidget)
{
    const QVariant shown = pWidget->property(SHOWN);
    if (const auto* pEdit = qobject_cast<const QLineEdit*>(pWidget))
        return !shown.isValid() || pEdit->text() != shown.toString();
    if (const auto* pBox = qobject_cast<const QCheckBox*>(pWidget))
        return !shown.isValid() || pBox->isChecked() != shown.toBool();
    if (const auto* pCombo = qobject_cast<const QComboBox*>(pWidget))
        return !shown.isValid() || pCombo->currentIndex() != shown.toInt();
    return false;
}

void StoreText(const QLineEdit* pEdit, std::span<uint8_t> record, size_t nOffset, size_t nWidth,
               bool bLanguageCodec)
{
    if (Edited(pEdit))
        PutBytes(record, nOffset, nWidth, pEdit->text().trimmed(), bLanguageCodec);
}

void StoreNumber(const QLineEdit* pEdit, std::span<uint8_t> record, size_t nOffset, int iWidth)
{
    // Text that is no unsigned number, the empty text included, converts to 0.
    if (Edited(pEdit))
        WriteRecordField(record, nOffset, iWidth, pEdit->text().trimmed().toUInt());
}

void StoreFlag(const QCheckBox* pBox, std::span<uint8_t> record, size_t nOffset, int iWidth)
{
    if (Edited(pBox))
        WriteRecordField(record, nOffset, iWidth, pBox->isChecked() ? 1u : 0u);
}

void StoreIndex(const QComboBox* pBox, std::span<uint8_t> record, size_t nOffset, int iWidth)
{
    if (Edited(pBox) && pBox->currentIndex() >= 0)
    {
        // Item data wins over the position: the third item writes 5 if its data is 5, and 2 if it
        // has none.
        const QVariant data = pBox->currentData();
        WriteRecordField(record, nOffset, iWidth,
                         data.isValid() ? data.toUInt() : static_cast<uint32_t>(pBox->currentIndex()));
    }
}

QLineEdit* NewSecretEdit(QWidget* pParent)
{
    auto* pEdit = new QLineEdit(pParent);
    MakeSecret(pEdit);
    return pEdit;
}

void MakeSecret(QLineEdit* pEdit)
{
    pEdit->setEchoMode(QLineEdit::Password);
    pEdit->setPlaceholderText(QCoreApplication::translate("ServiceFields", "unchanged"));
}

void StoreSecret(QLineEdit* pEdit, std::span<uint8_t> record, size_t nOffset, size_t nWidth,
                 bool bLanguageCodec)
{
    if (pEdit->text().isEmpty())
        return;
    // Not trimmed, unlike StoreText: spaces may belong to the password.
    PutBytes(record, nOffset, nWidth, pEdit->text(), bLanguageCodec);
    pEdit->clear();
}

bool HasSecret(std::span<const uint8_t> record, size_t nOffset)
{
    return nOffset < record.size() && record[nOffset] != 0;
}

void Wipe(std::span<uint8_t> bytes)
{
    // volatile keeps the compiler from dropping writes to memory that is not read again.
    volatile uint8_t* p = bytes.data();
    for (size_t i = 0; i < bytes.size(); ++i)
        p[i] = 0;
}

void Refuse(QLineEdit* pEdit, const QString& strText)
{
    pEdit->setFocus();
    CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), strText, pEdit);
}

} // namespace ServiceFields
