#pragma once

#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTranslator>

// One language of the client: its number (0-23; n and n + 12 are two editions of one language), its
// locale, its three translators and the splash picture of its edition. Owns the translators.
class ClientLanguageProperty
{
public:
    explicit ClientLanguageProperty(int iLanguage);
    virtual ~ClientLanguageProperty();
    ClientLanguageProperty(const ClientLanguageProperty&) = delete;
    ClientLanguageProperty& operator=(const ClientLanguageProperty&) = delete;

    int GetLanguage() const { return m_iLanguage; }
    QLocale GetLocale() const { return m_locale; }
    // Decoded at the first call: only the current language's picture is ever shown, after the login.
    QPixmap GetBackground() const;
    QTranslator* GetTranslator() const { return m_pTranslator.data(); }
    QTranslator* GetExtraTranslator() const { return m_pExtraTranslator.data(); }
    QTranslator* GetQtTranslator() const { return m_pQtTranslator.data(); }

    int m_iLanguage = -1;
    QLocale m_locale;
    QPointer<QTranslator> m_pTranslator;
    QPointer<QTranslator> m_pExtraTranslator;
    QPointer<QTranslator> m_pQtTranslator;
    QString m_strBackground;

private:
    mutable QPixmap m_pixmapBackground;
    mutable bool m_bBackgroundLoaded = false;
};
