#include "platform/VbError.h"

VbError::VbError(int32_t number, QString description, QString source)
    : m_lNumber(number), m_sDescription(std::move(description)), m_sSource(std::move(source))
{
    m_what = QStringLiteral("Error %1: %2").arg(m_lNumber).arg(m_sDescription).toStdString();
}
