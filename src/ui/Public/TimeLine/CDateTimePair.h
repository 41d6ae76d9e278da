#pragma once

#include "TimeLineRoles.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QVariant>

// One segment of a time line: begin and end as seconds since the epoch, each with a validity flag, and
// values by role (32 a tag's text, 132 the record type, 133 the brush). Date-times are built on demand:
// the sliders compare and clip on the seconds.
class CDateTimePair
{
public:
    CDateTimePair() = default;
    CDateTimePair(const QDateTime& begin, const QDateTime& end);
    static CDateTimePair FromSecs(qint64 i64Begin, qint64 i64End);

    QDateTime GetBegin() const;
    QDateTime GetEnd() const;
    void SetBegin(const QDateTime& begin);
    void SetEnd(const QDateTime& end);

    qint64 BeginSecs() const { return m_i64Begin; }
    qint64 EndSecs() const { return m_i64End; }
    bool IsBeginValid() const { return m_bBeginValid; }
    bool IsEndValid() const { return m_bEndValid; }

    QVariant GetRoleData(TimeLineRole iRole) const;
    void SetRoleData(TimeLineRole iRole, const QVariant& value);

private:
    qint64 m_i64Begin = 0;
    qint64 m_i64End = 0;
    bool m_bBeginValid = false;
    bool m_bEndValid = false;
    QList<QPair<int, QVariant>> m_roles;
};

Q_DECLARE_METATYPE(CDateTimePair)
