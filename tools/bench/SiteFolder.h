#pragma once
// A program folder for a large simulated site, shared by the programs that start the real program on one:
// copies of what lies beside the program, and the world file that answers for the site's devices.

#include <QFile>
#include <QString>

#include <filesystem>
#include <system_error>

namespace VxBench
{

// Copies a file or folder; what does not exist is left out.
inline bool CopyInto(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    if (!std::filesystem::exists(from))
        return true;
    std::filesystem::copy(
        from, to,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

// The devices vx_bench_startup --keep registers, at the same addresses, each with its channels, and the
// <Device> elements of extraWorld (a world file's text) after them.
inline bool WriteWorld(const std::filesystem::path& file, int iDevices, int iChannels,
                       const QByteArray& extraWorld = {})
{
    QFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuadrelSim>\n");
    for (int d = 0; d < iDevices; ++d)
    {
        const QString strAddress = QStringLiteral("198.51.%1.%2").arg(100 + d / 250).arg(d % 250 + 1);
        out.write(
            QStringLiteral(
                "  <Device kind=\"encoder\" name=\"Encoder %1\" type=\"3\" address=\"%2\" port=\"8000\" "
                "serial=\"SN%3\" analog=\"%4\"><User name=\"admin\" password=\"12345\"/></Device>\n")
                .arg(d + 1)
                .arg(strAddress)
                .arg(100000 + d)
                .arg(iChannels)
                .toUtf8());
    }
    const qsizetype iFirst = extraWorld.indexOf("<Device ");
    const qsizetype iEnd = extraWorld.lastIndexOf("</QuadrelSim>");
    if (iFirst >= 0 && iEnd > iFirst)
        out.write(extraWorld.mid(iFirst, iEnd - iFirst));
    out.write("</QuadrelSim>\n");
    return true;
}

} // namespace VxBench
