#pragma once

#include <QString>

#include <memory>

class QDomDocument;

// The one XML document the client reads and writes its own files through (settings, restore file,
// split layouts): each load or new document replaces it. GUI thread only.
class CXmlDocument
{
public:
    static CXmlDocument* GetInstance();

    // Drops the held document and holds a new empty one.
    QDomDocument* NewDocument();
    // Null until the first load or new document.
    QDomDocument* GetDocument() const { return m_pDocument.get(); }
    // Honours the declared encoding (GB2312 and GBK files of older versions still load). False for a
    // missing, unreadable or malformed file; a new empty document is held then.
    bool Load(const QString& strPath);
    // Writes UTF-8 and says so in the declaration, through a temporary file: a failed save leaves the
    // old file whole.
    bool Save(const QString& strPath);

    // Whether the caller runs where the document may be touched; logs when it does not.
    static bool CheckThread(const char* pszWhat);

private:
    CXmlDocument();
    ~CXmlDocument();
    bool Parsed(bool bParsed);

    std::unique_ptr<QDomDocument> m_pDocument;
};
