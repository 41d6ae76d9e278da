#pragma once
// The files as the build made them. The program and its driver change their own copies in bin/ (a
// demo run registers a Super User and devices), so a test starts from these instead.

#include <filesystem>
#include <string>

// The shipped database NAME ("NetSys.db", "ResourceSys.db") as the build wrote it.
inline std::filesystem::path FactoryDatabase(const std::string& name)
{
    return std::filesystem::path(VX_BINARY_DIR) / "bin" / "maintain" / (name + ".benchmark");
}

// A settings file beside the program ("Setup.xml", "Module.xml") as the sources hold it.
inline std::filesystem::path FactorySettings(const std::string& name)
{
    return std::filesystem::path(VX_SOURCE_DIR) / "resources" / "config" / name;
}
