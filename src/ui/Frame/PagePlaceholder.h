#pragma once

class QWidget;

// The page's name and a line saying its tools are not in this version, centred on the page.
void AddPagePlaceholder(QWidget* pPage, int iPageType);
