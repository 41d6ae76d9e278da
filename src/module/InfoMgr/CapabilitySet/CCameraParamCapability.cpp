#include "CCameraParamCapability.h"

namespace Vexmira
{

CCameraParamCapability::CCameraParamCapability(const std::string& strXml) : m_strXml(strXml) {}

} // namespace Vexmira
