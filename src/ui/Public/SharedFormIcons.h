#pragma once
// A generated form loads its icons anew at every set-up: new pixmaps, whose scaled and state pixmaps
// every opening adds to the process-wide pixmap cache until the cache is full (about 10 MB). A form's
// family keeps the icons of its first set-up and hands them to every later one, so that the cache finds
// what it already holds.

#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QListWidget>
#include <QWidget>

#include <functional>
#include <vector>

// The kept icons, let go while the application still has its platform.
inline QHash<QByteArray, std::vector<QIcon>>& FormIconFamilies()
{
    static QHash<QByteArray, std::vector<QIcon>> s_families;
    static const bool s_bCleared = []
    {
        qAddPostRoutine([] { FormIconFamilies().clear(); });
        return true;
    }();
    Q_UNUSED(s_bCleared);
    return s_families;
}

// The icon of a resource image, one per process: items made on every visit show the same pixmaps.
inline QIcon SharedIcon(const QString& strPath)
{
    std::vector<QIcon>& vecIcon = FormIconFamilies()["icon:" + strPath.toUtf8()];
    if (vecIcon.empty())
        vecIcon.emplace_back(strPath);
    return vecIcon.front();
}

// Call right after setupUi, before the dialog changes any icon of the form.
inline void ShareFormIcons(QWidget& form, const char* pszFamily)
{
    // The form's icon places in a fixed order: buttons, then list rows.
    std::vector<std::function<QIcon()>> vecGet;
    std::vector<std::function<void(const QIcon&)>> vecSet;
    for (QAbstractButton* pButton : form.findChildren<QAbstractButton*>())
    {
        if (pButton->icon().isNull())
            continue;
        vecGet.emplace_back([pButton] { return pButton->icon(); });
        vecSet.emplace_back([pButton](const QIcon& icon) { pButton->setIcon(icon); });
    }
    for (QListWidget* pList : form.findChildren<QListWidget*>())
    {
        for (int i = 0; i < pList->count(); ++i)
        {
            QListWidgetItem* pItem = pList->item(i);
            if (pItem->icon().isNull())
                continue;
            vecGet.emplace_back([pItem] { return pItem->icon(); });
            vecSet.emplace_back([pItem](const QIcon& icon) { pItem->setIcon(icon); });
        }
    }
    std::vector<QIcon>& vecKept = FormIconFamilies()[QByteArray(pszFamily)];
    if (vecKept.size() == vecGet.size())
    {
        for (size_t i = 0; i < vecSet.size(); ++i)
            vecSet[i](vecKept[i]);
        return;
    }
    vecKept.clear();
    for (const auto& fnGet : vecGet)
        vecKept.push_back(fnGet());
}
