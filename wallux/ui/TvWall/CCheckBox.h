#pragma once

#include <QCheckBox>

namespace Wallux
{

// A check box drawn with the library's two check images (its indicator's rules are the library sheet's).
class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* pParent = nullptr);

public slots:
    void ClickedToCheck();
};

} // namespace Wallux
