#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class QLineEdit;

// The text fields of the ATM frame-format record: fixed byte arrays read up to the first zero with the
// client codec, written trimmed with the language codec, cut at the field's width and zero-padded.
// A text in HEX mode is stored as the typed characters; its mode byte tells the device how to read it.
namespace AtmText
{

QString Read(const uint8_t* pField, size_t nWidth);
void Write(uint8_t* pField, size_t nWidth, const QString& strText);
// Shows a stored text whole: the edit's byte limit is for typing, not for what the device holds.
void Show(QLineEdit* pEdit, const QString& strText);
// 1 for an odd number of characters, else 2 for a character that is no hex digit, else 0.
int CheckHex(const QString& strText);
// The hint of a failed hex check (the dialog's texts for 1 and 2) at the edit, with the focus there;
// false when the check failed.
bool PassesHex(QLineEdit* pEdit, const QString& strText, const QString& strOdd, const QString& strDigit);
// The hint at the edit's top-left corner, with the focus there.
void Refuse(QLineEdit* pEdit, const QString& strText);

} // namespace AtmText
