#include "ClientLanguageProperty.h"

ClientLanguageProperty::ClientLanguageProperty(int iLanguage) : m_iLanguage(iLanguage) {}

ClientLanguageProperty::~ClientLanguageProperty()
{
    delete m_pTranslator.data();
    delete m_pExtraTranslator.data();
    delete m_pQtTranslator.data();
}
