// The check-box header in its three states: no row checked, some, all.
#include "Gallery.h"

#include "Public/Table/CTableView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace
{

QImage ShootHeaderStates()
{
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    pLayout->setContentsMargins(6, 6, 6, 6);
    const char* cameras[] = {"Lobby entrance", "Parking north", "Loading bay"};
    struct State
    {
        const char* pszCaption;
        int iChecked;
    };
    const State states[] = {{"None checked", 0}, {"Some checked", 2}, {"All checked", 3}};
    for (const State& state : states)
    {
        pLayout->addWidget(new QLabel(QString::fromLatin1(state.pszCaption), &host));
        // Parented to the host, like the label and the layout, so all three tables go when the
        // host leaves scope.
        auto* pTable = new CTableView(&host);
        pTable->SetHeaderLabels({"  Camera", "Address"});
        // Gives column 0 its check box, unchecked. Nothing below sets the header again, so what it
        // shows for two or three checked rows is left to the table.
        pTable->SetHeaderCheckState(0, false);
        for (int i = 0; i < 3; ++i)
        {
            pTable->AppendRow();
            pTable->SetItemText(i, 0, cameras[i]);
            // Checks the first iChecked rows: with 2, rows 0 and 1 are checked and row 2 is not.
            // "All checked" is 3 because the table has three rows, so a change to the row count
            // must change that number too.
            pTable->SetItemCheckState(i, 0, i < state.iChecked);
            pTable->SetItemText(i, 1, QString("192.0.2.%1").arg(20 + i));
        }
        pTable->setColumnWidth(0, 170);
        pTable->setFixedHeight(112);
        pLayout->addWidget(pTable);
    }
    host.resize(340, 430);
    host.show();
    Settle();
    return GrabWithPopups(&host);
}
const GalleryRegistrar s_headerStates("views", "header-check-states", &ShootHeaderStates);

} // namespace
