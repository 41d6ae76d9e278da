#pragma once

#include <functional>
#include <memory>

class CBaseDialog;
class QWidget;

// The About dialog on the title bar: product, version with its build tag, managed cameras and the
// rights line (hidden in edition 1). A double-click on its logo calls onLogoDoubleClicked.
std::unique_ptr<CBaseDialog> CreateAboutDialog(QWidget* pParent, std::function<void()> onLogoDoubleClicked);
// Builds it, runs it modally and destroys it.
void RunAboutDialog(QWidget* pParent, std::function<void()> onLogoDoubleClicked);

// Turns the device SDK's file log into "<program folder>log/quadrel/" on (level 3) or off (level 0),
// starting from off at program start; returns whether it is now on.
bool SwitchSdkFileLog();
