#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// The service dialogs copy their records whole and write a field back only when its widget was edited,
// so that OK without edits returns every byte as it came (text after a field's terminator included).
// Passwords never reach a widget: their field starts empty with the placeholder "unchanged", and an
// empty field on OK keeps the stored bytes.
namespace ServiceFields
{

// bLanguageCodec: the field is in the device text encoding (the language codec), else the client's.
void ShowText(QLineEdit* pEdit, std::span<const uint8_t> record, size_t nOffset, size_t nWidth,
              bool bLanguageCodec = false);
void ShowNumber(QLineEdit* pEdit, uint32_t nValue);
void ShowFlag(QCheckBox* pBox, bool bOn);
void ShowIndex(QComboBox* pBox, int iIndex);
bool Edited(const QWidget* pWidget);

// Each writes only an edited widget.
void StoreText(const QLineEdit* pEdit, std::span<uint8_t> record, size_t nOffset, size_t nWidth,
               bool bLanguageCodec = false);
void StoreNumber(const QLineEdit* pEdit, std::span<uint8_t> record, size_t nOffset, int iWidth);
void StoreFlag(const QCheckBox* pBox, std::span<uint8_t> record, size_t nOffset, int iWidth);
void StoreIndex(const QComboBox* pBox, std::span<uint8_t> record, size_t nOffset, int iWidth);

QLineEdit* NewSecretEdit(QWidget* pParent);
// A form's edit made a secret field: password echo, the placeholder "unchanged".
void MakeSecret(QLineEdit* pEdit);
// A typed secret is written (the field zeroed first) and the widget emptied; an empty one keeps the
// record's bytes.
void StoreSecret(QLineEdit* pEdit, std::span<uint8_t> record, size_t nOffset, size_t nWidth,
                 bool bLanguageCodec = false);
// Something is stored in the secret field.
bool HasSecret(std::span<const uint8_t> record, size_t nOffset);
void Wipe(std::span<uint8_t> bytes);

// Focus on the field and the balloon beside it.
void Refuse(QLineEdit* pEdit, const QString& strText);

} // namespace ServiceFields
