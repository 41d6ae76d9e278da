#pragma once

#include <QLabel>
#include <QStringList>

// The scale under the playback speed slider: its texts spread evenly over the width.
class CIntervalLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CIntervalLabel(QWidget* pParent = nullptr);

    // A list of one text or none is ignored: the old texts stay.
    void SetScaleTexts(const QStringList& texts);
    QStringList ScaleTexts() const { return m_listScaleTexts; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QStringList m_listScaleTexts;
};
