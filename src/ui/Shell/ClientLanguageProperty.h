#pragma once

#include <QLocale>
#include <QPixmap>
#include <QPointer>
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
    QPixmap GetBackground() const { return m_pixmapBackground; }
    QTranslator* GetTranslator() const { return m_pTranslator.data(); }
    QTranslator* GetExtraTranslator() const { return m_pExtraTranslator.data(); }
    QTranslator* GetQtTranslator() const { return m_pQtTranslator.data(); }

    int m_iLanguage = -1;
    QLocale m_locale;
    QPointer<QTranslator> m_pTranslator;
    QPointer<QTranslator> m_pExtraTranslator;
    QPointer<QTranslator> m_pQtTranslator;
    QPixmap m_pixmapBackground;
};
