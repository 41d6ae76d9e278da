#pragma once
// A camera of the simulated world in the resource model, a surface that reads the barcode of every
// picture, and users of a live stream that record what reaches them.

#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PictureBarcode.h"
#include "PreviewEx/CRealStreamWrapper.h"
#include "infomgr/GroupTestFixture.h"
#include "infomgr/RootSignIn.h"

#include <rendo/VideoSurface.h>
#include <vxstream/TestPattern.h>

#include <QColor>
#include <QImage>

#include <sodium.h>

#include <atomic>
#include <mutex>
#include <vector>

// Reads the frame index of every picture the player presents.
class CBarcodeSurface : public IVidraSurface
{
public:
    explicit CBarcodeSurface(QSize target = QSize(352, 288)) : m_target(target)
    {
        m_token = VidraSurface_Register(this);
    }
    ~CBarcodeSurface() override { VidraSurface_Unregister(m_token); }

    void* Window() const { return reinterpret_cast<void*>(m_token); }
    QSize TargetSize() const override { return m_target; }
    bool IsVisible() const override { return true; }
    void Present(const QImage& image) override
    {
        const int barcode = ReadPictureBarcode(image);
        // A point inside the variant patch of both profiles once scaled to the target size.
        const QColor c = image.pixelColor(image.width() * 20 / 352, image.height() * 20 / 288);
        const int variant = vxs::NearestVariant(
            {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())});
        std::lock_guard<std::mutex> lock(m_mutex);
        m_barcodes.push_back(barcode);
        m_variants.push_back(variant);
        m_last = image.copy();
    }
    // The picture shown last (null before the first).
    QImage Last()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_last;
    }
    // The variant of every picture shown (-1 where the patch matched none).
    std::vector<int> Variants()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_variants;
    }
    std::vector<int> Barcodes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_barcodes;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_barcodes.size();
    }

private:
    QSize m_target;
    uintptr_t m_token = 0;
    std::mutex m_mutex;
    std::vector<int> m_barcodes;
    std::vector<int> m_variants;
    QImage m_last;
};

// Records the type and size of every block it is given.
class CRecordingUser : public Vexmira::CRealStreamImpl
{
public:
    void InputData(const uint8_t*, uint32_t uiSize, int iType) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_blocks.push_back({iType, uiSize});
    }
    std::vector<std::pair<int, uint32_t>> Blocks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_blocks;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, uint32_t>> m_blocks;
};

class CLiveFixture : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        // Devices, groups and cameras change only for a user with the right.
        ASSERT_NO_FATAL_FAILURE(CRootSignIn::SignIn());
        QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.10");
        m_iWorldDevice = AddWorld(setup);
        m_hDevice = AddByAddress("lobby", "192.0.2.10");
        ASSERT_FALSE(m_hDevice.IsEmpty());
        if (!m_hDevice->IsLogin())
        {
            ASSERT_TRUE(m_hDevice->Login());
        }
        m_hGroup = Groups()->AddGroup("entrance");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        m_hStream = m_hGroup->AddStream(ChannelsOf(m_hDevice)[0], APPEND);
        ASSERT_FALSE(m_hStream.IsEmpty());
    }

    // "root" signed in with "operator" (level 2) beside it, password "pw" each; call with
    // ASSERT_NO_FATAL_FAILURE from SetUp. Hashing stays cheap until the test resets the limits.
    static void SignInRootBesideAnOperator()
    {
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
        ASSERT_NO_FATAL_FAILURE(CRootSignIn::SignIn());
        ASSERT_NE(nullptr, users.AddUser("operator", "pw", 2));
        ASSERT_TRUE(users.Login("root", "pw"));
    }

    // The record a preview of channel 1 builds: the device's login, the sub stream.
    Vexmira::tagRealStreamParam Channel1Param() const
    {
        Vexmira::tagRealStreamParam param;
        param.iUserID = m_hDevice->GetUserID();
        param.iChannel = 1;
        param.strAddress = "192.0.2.10";
        param.uPort = PORT;
        param.iStreamType = 1;
        return param;
    }

    int m_iWorldDevice = -1;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
};
