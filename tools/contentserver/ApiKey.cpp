#include "ApiKey.h"

ApiKey::ApiKey(const QByteArray &key)
    : m_key(key)
{ }

bool ApiKey::accepts(const QByteArray &offered) const
{
    if (m_key.isEmpty())
        return false;
    // Every byte of the offered key is looked at and no branch depends on the contents,
    // so neither a matching prefix nor the length of the key shows in the time taken.
    unsigned difference = offered.size() == m_key.size() ? 0U : 1U;
    for (qsizetype i = 0; i < offered.size(); ++i)
        difference |= unsigned(quint8(offered.at(i)) ^ quint8(m_key.at(i % m_key.size())));
    return difference == 0;
}
