#pragma once

#include <QList>
#include <QMetaType>
#include <QVariant>

#include <utility>
#include <vector>

// A small keyed value store: (key, value) pairs in the order they were added.
class CUserDataInterface
{
public:
    // Equal valid values change nothing, an invalid value removes the pair, a new key is appended.
    void SetData(const QVariant& value, int iKey);
    QVariant GetData(int iKey) const;
    int Count() const { return static_cast<int>(m_vecData.size()); }

    friend bool operator==(const CUserDataInterface& a, const CUserDataInterface& b)
    {
        return a.m_vecData == b.m_vecData;
    }

private:
    std::vector<std::pair<int, QVariant>> m_vecData;
};

Q_DECLARE_METATYPE(QList<CUserDataInterface>)
