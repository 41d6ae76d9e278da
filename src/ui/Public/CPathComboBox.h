#pragma once

#include <QComboBox>

// Shows a file or folder path; its button opens a chooser instead of a list.
class CPathComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum PathMode
    {
        SaveFile = 0,
        OpenFile = 1,
        Directory = 2,
        OpenFiles = 3
    };

    explicit CPathComboBox(QWidget* pParent = nullptr);

    void SetPathMode(int iMode);
    int GetPathMode() const { return m_iPathMode; }
    void SetCaption(const QString& strCaption) { m_strCaption = strCaption; }
    QString GetCaption() const { return m_strCaption; }
    void SetFilter(const QString& strFilter) { m_strFilter = strFilter; }
    void showPopup() override;

    // The suffix a filter implies: "XML(*.xml)" gives ".xml".
    static QString DefaultSuffix(const QString& strFilter);
    // Width of the button area at the right edge that opens the chooser.
    static constexpr int ButtonWidth = 23;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void SetOnlyItem(const QString& strPath);

    int m_iPathMode = SaveFile;
    QString m_strCaption;
    QString m_strFilter;
};
