#include "LoadLogFile.h"

#include "Public/CPathComboBox.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// The entries of a log file: every "Log" below the first "Logs" that has any.
QList<QDomElement> LogEntries(const QDomElement& root)
{
    QList<QDomElement> entries;
    const QDomNodeList logsList = root.elementsByTagName("Logs");
    for (int i = 0; i < logsList.count() && entries.isEmpty(); ++i)
    {
        for (QDomElement log = logsList.at(i).firstChildElement("Log"); !log.isNull();
             log = log.nextSiblingElement("Log"))
            entries << log;
    }
    return entries;
}

} // namespace

LoadLogFile::LoadLogFile(QWidget* pParent) : CBaseDialog(pParent, false, false, false, false, true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetTitle(tr("Log File"));
    SetCloseBtnVisible(true);
    setModal(false);
    auto* pContent = new QWidget;
    auto* pLayout = new QVBoxLayout(pContent);
    pLayout->setContentsMargins(10, 8, 10, 15);
    pLayout->setSpacing(8);
    m_pPathBox = new CPathComboBox(pContent);
    m_pPathBox->SetCaption(tr("Open Log File"));
    m_pPathBox->SetFilter(tr("Log Files") + " (*.xml)");
    m_pPathBox->SetPathMode(1);
    m_pMessage = new QLabel(tr("Choose a saved log file."), pContent);
    m_pTable = new QTableWidget(pContent);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    pLayout->addWidget(m_pPathBox);
    pLayout->addWidget(m_pMessage);
    pLayout->addWidget(m_pTable, 1);
    SetContentWidget(pContent);
    resize(800, 600);
    connect(m_pPathBox, &QComboBox::currentTextChanged, this,
            [this](const QString& strPath)
            {
                if (!strPath.isEmpty())
                    LoadFile(strPath);
            });
}

QString LoadLogFile::MessageText() const
{
    return m_pMessage->text();
}

bool LoadLogFile::LoadFile(const QString& strPath)
{
    QFile file(strPath);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
    {
        m_pMessage->setText(tr("%1 is not a log file.").arg(QFileInfo(strPath).fileName()));
        return false;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != "LogTypes" && root.tagName() != "RemoteLog")
    {
        m_pMessage->setText(tr("%1 is not a log file.").arg(QFileInfo(strPath).fileName()));
        return false;
    }
    const QList<QDomElement> entries = LogEntries(root);
    QStringList columns;
    if (!entries.isEmpty())
    {
        for (QDomElement cell = entries.first().firstChildElement(); !cell.isNull();
             cell = cell.nextSiblingElement())
        {
            // The attachment column carries record numbers, not text.
            if (cell.tagName() != "Action")
                columns << cell.tagName();
        }
    }
    m_pTable->clear();
    m_pTable->setColumnCount(static_cast<int>(columns.size()));
    m_pTable->setHorizontalHeaderLabels(columns);
    m_pTable->setRowCount(static_cast<int>(entries.size()));
    for (int iRow = 0; iRow < entries.size(); ++iRow)
    {
        for (int iColumn = 0; iColumn < columns.size(); ++iColumn)
            m_pTable->setItem(iRow, iColumn,
                              new QTableWidgetItem(entries[iRow].firstChildElement(columns[iColumn]).text()));
    }
    m_pMessage->setText(
        tr("%1: %n entries.", nullptr, static_cast<int>(entries.size())).arg(QFileInfo(strPath).fileName()));
    return true;
}

#include "moc_LoadLogFile.cpp"
