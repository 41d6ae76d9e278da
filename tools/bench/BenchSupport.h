#pragma once
// What the module-layer benchmarks share: a scratch application folder holding a copy of the shipped
// program database, medians, and the machine's load printed beside every figure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace VxBench
{

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The folder of this executable: the shipped databases lie beside it.
inline std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// A fresh folder under the temporary folder, removed with the object.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vx-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
        {
            std::perror("mkdtemp");
            std::exit(2);
        }
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // A copy of the shipped program database under the given name; exits when it is missing. The
    // factory copy in maintain/: the one beside the program changes with every demo run.
    std::string CopyShippedNetSys(const std::string& name) const
    {
        const std::filesystem::path shipped = ProgramFolder() / "maintain" / "NetSys.db.benchmark";
        const std::filesystem::path target = m_path / name;
        std::error_code error;
        std::filesystem::copy_file(shipped, target, std::filesystem::copy_options::overwrite_existing, error);
        if (error)
        {
            std::fprintf(stderr, "cannot copy %s: %s\n", shipped.c_str(), error.message().c_str());
            std::exit(2);
        }
        return target.string();
    }

private:
    std::filesystem::path m_path;
};

// The load averages of /proc/loadavg, printed beside the figures: the machine may be shared.
inline std::string LoadAverage()
{
    std::string text;
    if (FILE* file = std::fopen("/proc/loadavg", "r"))
    {
        char buffer[128] = {};
        if (std::fgets(buffer, sizeof(buffer), file))
            text = buffer;
        std::fclose(file);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace VxBench
