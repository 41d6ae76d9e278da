/*
 * Frees the translators a language entry still holds when it is destroyed, and decodes the splash
 * picture once, on first request, then returns the kept copy.
 */
#include "ClientLanguageProperty.h"

ClientLanguageProperty::ClientLanguageProperty(int iLanguage) : m_iLanguage(iLanguage) {}

ClientLanguageProperty::~ClientLanguageProperty()
{
    delete m_pTranslator.data();
    delete m_pExtraTranslator.data();
    delete m_pQtTranslator.data();
}

QPixmap ClientLanguageProperty::GetBackground() const
{
    if (!m_bBackgroundLoaded && !m_strBackground.isEmpty())
    {
        m_pixmapBackground = QPixmap(m_strBackground);
        m_bBackgroundLoaded = true;
    }
    return m_pixmapBackground;
}
