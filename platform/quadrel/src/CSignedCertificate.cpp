/*
 * Checks the outer DER layout of a certificate, reads a display name from its subject, and stores
 * both in the configuration blocks of a device. Install parses before it writes, so refused data
 * leaves the device as it was. The certificate goes into one block behind a four-byte size, which
 * Installed reads back, and the subject goes into a text field of the HTTPS certificate record.
 * KeepSubject puts that field back from an earlier copy of the record.
 */
#include "CSignedCertificate.h"

#include "CConfigCatalog.h"
#include "CSimDevice.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace QuadrelSim
{

namespace
{

constexpr uint32_t CERTIFICATE_RECORD_KEY = 6136;
constexpr size_t SIGNED_SUBJECT_AT = offsetof(QDR_HTTPS_CERT_CFG, signedSubject);
constexpr size_t SIGNED_SUBJECT_BYTES = sizeof(QDR_HTTPS_CERT_CFG::signedSubject);

// One DER element: its tag and its contents.
struct DerElement
{
    uint8_t tag = 0;
    // Points into the buffer being parsed, so the element is usable only while that buffer lives.
    const uint8_t* body = nullptr;
    size_t length = 0;
};

// The element at `at`, which then moves past it; false when it does not fit before `end`.
bool NextDer(const uint8_t*& at, const uint8_t* end, DerElement* element)
{
    if (end - at < 2)
        return false;
    element->tag = *at++;
    size_t length = *at++;
    // Long form: the low seven bits count the length bytes that follow, highest first. 0x82 0x01
    // 0x0A gives 1 * 256 + 10 = 266. A count of 0 (indefinite length) is refused, and at most 4
    // keeps the value within 32 bits.
    if (length & 0x80)
    {
        const size_t count = length & 0x7F;
        if (count < 1 || count > 4 || static_cast<size_t>(end - at) < count)
            return false;
        length = 0;
        for (size_t i = 0; i < count; ++i)
            length = length << 8 | *at++;
    }
    // Compares with the bytes left instead of adding to the pointer, so a huge length cannot carry
    // it past the buffer. On failure the cursor may already stand behind the header, so callers
    // must not go on with it.
    if (static_cast<size_t>(end - at) < length)
        return false;
    element->body = at;
    element->length = length;
    at += length;
    return true;
}

bool IsDerText(uint8_t tag)
{
    return tag == 0x0C || tag == 0x13 || tag == 0x16 || tag == 0x14; // UTF8, Printable, IA5, T61
}

// The common name of a Name, else its first text.
std::string DerNameText(const DerElement& name)
{
    static const uint8_t COMMON_NAME[] = {0x55, 0x04, 0x03};
    std::string first;
    const uint8_t* at = name.body;
    const uint8_t* end = name.body + name.length;
    DerElement set;
    // A Name is a run of sets, each holding type and value pairs. A wrong tag or a broken element
    // ends the walk, and the text found so far is still returned.
    while (NextDer(at, end, &set) && set.tag == 0x31)
    {
        const uint8_t* inSet = set.body;
        DerElement pair;
        while (NextDer(inSet, set.body + set.length, &pair) && pair.tag == 0x30)
        {
            const uint8_t* inPair = pair.body;
            DerElement type;
            DerElement value;
            // Skipping a pair is harmless to the walk, because inSet already stands behind it.
            if (!NextDer(inPair, pair.body + pair.length, &type) || type.tag != 0x06 ||
                !NextDer(inPair, pair.body + pair.length, &value) || !IsDerText(value.tag))
                continue;
            const std::string text(reinterpret_cast<const char*>(value.body), value.length);
            if (type.length == sizeof(COMMON_NAME) && std::memcmp(type.body, COMMON_NAME, type.length) == 0)
                return text;
            if (first.empty())
                first = text;
        }
    }
    return first;
}

} // namespace

bool CSignedCertificate::Subject(const uint8_t* data, size_t length, std::string* subject)
{
    if (!data)
        return false;
    // Certificate: tbsCertificate, signatureAlgorithm, signatureValue, and nothing after it.
    const uint8_t* at = data;
    const uint8_t* end = data + length;
    DerElement certificate;
    if (!NextDer(at, end, &certificate) || certificate.tag != 0x30 || at != end)
        return false;
    const uint8_t* inCertificate = certificate.body;
    const uint8_t* certificateEnd = certificate.body + certificate.length;
    DerElement tbs;
    DerElement algorithm;
    DerElement signature;
    if (!NextDer(inCertificate, certificateEnd, &tbs) || tbs.tag != 0x30 ||
        !NextDer(inCertificate, certificateEnd, &algorithm) || algorithm.tag != 0x30 ||
        !NextDer(inCertificate, certificateEnd, &signature) || signature.tag != 0x03 ||
        inCertificate != certificateEnd)
        return false;
    // [0] version, serial number, signature, issuer, validity, subject.
    const uint8_t* inTbs = tbs.body;
    const uint8_t* tbsEnd = tbs.body + tbs.length;
    DerElement field;
    if (!NextDer(inTbs, tbsEnd, &field))
        return false;
    // The version is optional in a certificate; when present it is stepped over so that field
    // holds the serial number either way.
    if (field.tag == 0xA0 && !NextDer(inTbs, tbsEnd, &field))
        return false;
    if (field.tag != 0x02)
        return false;
    // The order is fixed: signature algorithm, issuer, validity, subject. After the fourth pass
    // field holds the subject. A subject without readable text gives an empty string and still
    // succeeds.
    for (const uint8_t tag : {uint8_t{0x30}, uint8_t{0x30}, uint8_t{0x30}, uint8_t{0x30}})
        if (!NextDer(inTbs, tbsEnd, &field) || field.tag != tag)
            return false;
    *subject = DerNameText(field);
    return true;
}

uint32_t CSignedCertificate::Install(CSimDevice& device, const uint8_t* data, size_t length)
{
    std::string subject;
    if (length > MAX_CERTIFICATE_BYTES || !Subject(data, length, &subject))
        return QDR_ERR_FILE_FORMAT;
    bool isSet = false;
    const ConfigCommand* kept = CConfigCatalog::Find(KEY_SIGNED_CERTIFICATE, &isSet);
    const ConfigCommand* record = CConfigCatalog::Find(CERTIFICATE_RECORD_KEY, &isSet);
    // Both commands are looked up before the first write, so a missing one cannot leave a
    // certificate without its subject.
    if (!kept || !record)
        return QDR_ERR_NOT_SUPPORTED;
    std::vector<uint8_t>& block = device.Block(*kept, 0);
    // Clears what a longer earlier certificate would leave behind the new one.
    std::fill(block.begin(), block.end(), uint8_t{0});
    const uint32_t size = static_cast<uint32_t>(length);
    std::memcpy(block.data(), &size, sizeof(size));
    std::memcpy(block.data() + sizeof(size), data, length);
    // The subject as the record holds it: cut on a character boundary, a zero byte at the end.
    size_t shown = std::min(subject.size(), SIGNED_SUBJECT_BYTES - 1);
    // A byte of the form 10xxxxxx continues a UTF-8 character. If the cut falls before the second
    // byte of a two-byte character, shown drops by one and the whole character is left out. An
    // uncut subject skips the loop.
    while (shown > 0 && shown < subject.size() && (static_cast<uint8_t>(subject[shown]) & 0xC0) == 0x80)
        --shown;
    std::vector<uint8_t>& certificates = device.Block(*record, 0);
    std::fill_n(certificates.begin() + SIGNED_SUBJECT_AT, SIGNED_SUBJECT_BYTES, uint8_t{0});
    std::memcpy(certificates.data() + SIGNED_SUBJECT_AT, subject.data(), shown);
    device.MarkChanged();
    return QDR_ERR_NONE;
}

std::vector<uint8_t> CSignedCertificate::Installed(CSimDevice& device)
{
    bool isSet = false;
    const ConfigCommand* kept = CConfigCatalog::Find(KEY_SIGNED_CERTIFICATE, &isSet);
    if (!kept)
        return {};
    const std::vector<uint8_t>& block = device.ReadBlock(*kept, 0);
    uint32_t size = 0;
    std::memcpy(&size, block.data(), sizeof(size));
    // Size 0 means that no certificate is kept; the upper limit is tested before the size is used
    // as a range.
    if (size == 0 || size > MAX_CERTIFICATE_BYTES)
        return {};
    return {block.begin() + sizeof(size), block.begin() + sizeof(size) + size};
}

void CSignedCertificate::KeepSubject(CSimDevice& device, const std::vector<uint8_t>& before)
{
    bool isSet = false;
    const ConfigCommand* record = CConfigCatalog::Find(CERTIFICATE_RECORD_KEY, &isSet);
    // A copy too short to hold the whole field leaves the present record untouched.
    if (!record || before.size() < SIGNED_SUBJECT_AT + SIGNED_SUBJECT_BYTES)
        return;
    std::vector<uint8_t>& certificates = device.Block(*record, 0);
    std::copy_n(before.begin() + SIGNED_SUBJECT_AT, SIGNED_SUBJECT_BYTES,
                certificates.begin() + SIGNED_SUBJECT_AT);
}

} // namespace QuadrelSim
