#pragma once

// Registers, once, every type that travels in queued signals or variants of the UI layer.
void RegisterUiMetaTypes();
