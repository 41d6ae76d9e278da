#include "CXmlDocument.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>

namespace
{

// The encoding named by the declaration at the start of the bytes; empty when none is named.
QByteArray DeclaredEncoding(const QByteArray& bytes)
{
    static const QRegularExpression s_decl(
        QStringLiteral("^\\s*<\\?xml[^>]*?encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const QRegularExpressionMatch match = s_decl.match(QString::fromLatin1(bytes.left(256)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// The declaration the file is written with: UTF-8, whatever the file was read in.
void DeclareUtf8(QDomDocument& doc)
{
    static const QRegularExpression s_standalone(QStringLiteral("standalone\\s*=\\s*[\"'](yes|no)[\"']"));
    QString strData = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");
    QDomNode first = doc.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml"))
    {
        QDomProcessingInstruction pi = first.toProcessingInstruction();
        const QRegularExpressionMatch match = s_standalone.match(pi.data());
        if (match.hasMatch())
        {
            strData += QStringLiteral(" standalone=\"%1\"").arg(match.captured(1));
        }
        pi.setData(strData);
        return;
    }
    doc.insertBefore(doc.createProcessingInstruction("xml", strData), first);
}

} // namespace

CXmlDocument::CXmlDocument() = default;
CXmlDocument::~CXmlDocument() = default;

CXmlDocument* CXmlDocument::GetInstance()
{
    static CXmlDocument s_instance;
    return &s_instance;
}

bool CXmlDocument::CheckThread(const char* pszWhat)
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp == nullptr || QThread::currentThread() == pApp->thread())
    {
        return true;
    }
    // The shared document holds no lock.
    qCritical("CXmlDocument: %s refused off the GUI thread", pszWhat);
    return false;
}

QDomDocument* CXmlDocument::NewDocument()
{
    if (!CheckThread("NewDocument"))
    {
        return nullptr;
    }
    m_pDocument = std::make_unique<QDomDocument>();
    return m_pDocument.get();
}

bool CXmlDocument::Load(const QString& strPath)
{
    if (NewDocument() == nullptr)
    {
        return false;
    }
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    const QByteArray bytes = file.readAll();
    const QByteArray encoding = DeclaredEncoding(bytes);
    const QByteArray upper = encoding.toUpper();
    if (encoding.isEmpty() || upper == "UTF-8" || upper == "UTF8" || upper.startsWith("UTF-16"))
    {
        return Parsed(m_pDocument->setContent(bytes));
    }
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid())
    {
        qWarning("CXmlDocument: %s declares the unknown encoding %s", qPrintable(strPath),
                 encoding.constData());
        return Parsed(false);
    }
    const QString strText = decoder.decode(bytes);
    if (decoder.hasError())
    {
        qWarning("CXmlDocument: %s is not valid %s", qPrintable(strPath), encoding.constData());
        return Parsed(false);
    }
    // Decoded already: the declaration's encoding no longer applies to the text.
    return Parsed(m_pDocument->setContent(strText));
}

bool CXmlDocument::Parsed(bool bParsed)
{
    // A document that failed to parse may hold what came before the fault.
    if (!bParsed)
    {
        NewDocument();
    }
    return bParsed;
}

bool CXmlDocument::Save(const QString& strPath)
{
    if (!CheckThread("Save") || m_pDocument == nullptr)
    {
        return false;
    }
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
    {
        return false;
    }
    DeclareUtf8(*m_pDocument);
    const QByteArray bytes = m_pDocument->toString(0).toUtf8();
    // A full disk may only show at the flush, and commit() would still put the short file in place.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
