/*
 * Stores a segment as whole epoch seconds and converts to and from QDateTime at the edges. An
 * invalid date-time is kept as 0 with its flag cleared; since 0 is also a real time, the flag must
 * be checked before the seconds are used.
 */
#include "CDateTimePair.h"

CDateTimePair::CDateTimePair(const QDateTime& begin, const QDateTime& end)
{
    SetBegin(begin);
    SetEnd(end);
}

CDateTimePair CDateTimePair::FromSecs(qint64 i64Begin, qint64 i64End)
{
    CDateTimePair pair;
    pair.m_i64Begin = i64Begin;
    pair.m_i64End = i64End;
    // Both ends count as valid whatever the numbers, and their order is not checked.
    pair.m_bBeginValid = true;
    pair.m_bEndValid = true;
    return pair;
}

QDateTime CDateTimePair::GetBegin() const
{
    // The result is in local time, whatever zone the stored date-time had.
    return m_bBeginValid ? QDateTime::fromSecsSinceEpoch(m_i64Begin) : QDateTime();
}

QDateTime CDateTimePair::GetEnd() const
{
    return m_bEndValid ? QDateTime::fromSecsSinceEpoch(m_i64End) : QDateTime();
}

void CDateTimePair::SetBegin(const QDateTime& begin)
{
    m_bBeginValid = begin.isValid();
    m_i64Begin = m_bBeginValid ? begin.toSecsSinceEpoch() : 0;
}

void CDateTimePair::SetEnd(const QDateTime& end)
{
    m_bEndValid = end.isValid();
    m_i64End = m_bEndValid ? end.toSecsSinceEpoch() : 0;
}

QVariant CDateTimePair::GetRoleData(TimeLineRole iRole) const
{
    for (const auto& role : m_roles)
    {
        if (role.first == iRole)
        {
            return role.second;
        }
    }
    return QVariant();
}

void CDateTimePair::SetRoleData(TimeLineRole iRole, const QVariant& value)
{
    // Replacing in place keeps one entry per role; GetRoleData returns the first match.
    for (auto& role : m_roles)
    {
        if (role.first == iRole)
        {
            role.second = value;
            return;
        }
    }
    m_roles.append(qMakePair(iRole, value));
}
