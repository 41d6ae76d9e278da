#pragma once

// The position that appends a camera at the end of its group.
constexpr unsigned APPEND = static_cast<unsigned>(-1);
