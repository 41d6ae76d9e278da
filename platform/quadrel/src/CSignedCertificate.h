#pragma once
// A device's signed HTTPS certificate: the file an installer uploads, checked as an X.509 certificate and
// kept as the device's own, its subject shown in the certificate record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace QuadrelSim
{

class CSimDevice;

class CSignedCertificate
{
public:
    // The block that holds the certificate: its length, then its DER bytes.
    static constexpr size_t BLOCK_BYTES = 8192;
    static constexpr size_t MAX_CERTIFICATE_BYTES = BLOCK_BYTES - sizeof(uint32_t);

    // The common name of a DER certificate (else the first text of its subject); false when the bytes
    // are not one certificate whole.
    static bool Subject(const uint8_t* data, size_t length, std::string* subject);
    // Keeps the certificate and names its subject in the certificate record: QDR_ERR_FILE_FORMAT for
    // anything but a certificate.
    static uint32_t Install(CSimDevice& device, const uint8_t* data, size_t length);
    // The certificate kept; empty when none.
    static std::vector<uint8_t> Installed(CSimDevice& device);
    // After a write of the certificate record: only an upload names a signed certificate.
    static void KeepSubject(CSimDevice& device, const std::vector<uint8_t>& before);
};

} // namespace QuadrelSim
