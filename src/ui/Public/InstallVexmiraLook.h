#pragma once

class QApplication;

// Gives the application its style, the compiled-in style sheet and the balloon font. Call after
// VxInitUiResources().
void InstallVexmiraLook(QApplication& app);
