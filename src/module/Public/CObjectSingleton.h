#pragma once

class QObject;

// Qt object created once with a parent that owns it; the getter only hands it out.
template <typename T> class CObjectSingleton
{
public:
    // A second call hands back the object that exists instead of making another.
    static T* CreateInstance(QObject* parent)
    {
        if (!s_pInstance)
            s_pInstance = new T(parent);
        return s_pInstance;
    }
    static T* GetInstance() { return s_pInstance; }

protected:
    CObjectSingleton() = default;
    ~CObjectSingleton() = default;

private:
    static inline T* s_pInstance = nullptr;
};
