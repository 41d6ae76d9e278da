#pragma once

// Gives the page manager the constructors of the program's pages; call once before the first page is
// asked for (again is harmless).
void InstallPageFactory();
