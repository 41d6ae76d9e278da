#pragma once

#include <QTranslator>

// A language made on the fly from the English texts: each text lengthened by about 30 %, as French often
// is, with accented letters that also need their glyphs' room. Placeholders, mnemonics, tags and trailing
// punctuation stay where they are.
class CPseudoTranslator : public QTranslator
{
public:
    static QString Lengthen(const QString& strText);

    QString translate(const char* pszContext, const char* pszSource, const char* pszDisambiguation = nullptr,
                      int iCount = -1) const override;
    bool isEmpty() const override { return false; }
};
