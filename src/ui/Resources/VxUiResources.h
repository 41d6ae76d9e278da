#pragma once

// Registers the compiled-in images and style sheet; the library is static, so the program and every
// UI test call this once before the first widget.
void VxInitUiResources();
