#pragma once

class QTextCodec;

// The client's text codecs. Text for the fixed byte fields of device and database records is measured
// and converted with them. UTF-8 until the settings choose another one.
class ClientConfigList
{
public:
    // The plain codec; never null.
    static QTextCodec* GetCodec();
    // The codec of the language setting (GBK for the Chinese settings); never null.
    static QTextCodec* GetLanguageCodec();
    // Null restores UTF-8.
    static void SetClientCodec(QTextCodec* pCodec);
    static void SetLanguageCodec(QTextCodec* pCodec);
};
