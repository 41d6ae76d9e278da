/*
 * Checks still pictures that the SDK captures from a camera and from an NVR channel into files.
 * The fixture logs in to both devices and hands out paths inside a temporary folder. A good
 * capture is read back as an image, and a refused one must give its error and leave nothing on
 * disk.
 */
#include "SimFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

using namespace QuadrelSim;

namespace
{

class QuadrelPicture : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        DeviceSetup camera = Device(DeviceKind::Camera, "192.0.2.21"); // captures sizes 5 and 9
        camera.name = "Yard camera";
        Add(camera);
        DeviceSetup nvr = Device(DeviceKind::NVR, "192.0.2.30");
        nvr.ipCount = 2;
        // The two sources become channels 33 and 34 of the NVR. The second is marked off line,
        // which the refused capture of channel 34 relies on.
        nvr.ipSources = {{"192.0.2.21", 8000, 1, true, ""}, {"192.0.2.22", 8000, 1, false, ""}};
        Add(nvr);
        m_camera = Login("192.0.2.21");
        m_nvr = Login("192.0.2.30");
        ASSERT_GE(m_camera, 0);
        ASSERT_GE(m_nvr, 0);
    }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
    int32_t m_camera = -1;
    int32_t m_nvr = -1;
};

} // namespace

TEST_F(QuadrelPicture, CaptureWritesARealJpegOfTheChannel)
{
    const std::string path = Path("yard.jpg");
    const QDR_JPEGPARA param{5, 0};
    ASSERT_TRUE(QDR_CaptureJPEGPicture(m_camera, 1, &param, path.c_str())) << QDR_GetLastError();

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == QByteArray("\xFF\xD8", 2)); // JPEG start of image
    file.close();
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ("jpeg", reader.format().toStdString());
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    int width = 0, height = 0;
    ASSERT_TRUE(PictureSizeDimensions(5, &width, &height));
    EXPECT_EQ(QSize(width, height), image.size());
    // Colour bars, with the dark caption box across their top.
    EXPECT_GT(qGray(image.pixel(width * 5 / 16, height / 2)), 100);
    // Both samples lie in the same column: above 100 at half height and below 40 in row 65. A
    // picture of one flat colour cannot pass both.
    EXPECT_LT(qGray(image.pixel(width * 5 / 16, 65)), 40);

    // An IP channel of the NVR captures too.
    const QDR_JPEGPARA nvrParam{9, 2};
    ASSERT_TRUE(QDR_CaptureJPEGPicture(m_nvr, 33, &nvrParam, Path("nvr.jpg").c_str()));
    EXPECT_EQ(QSize(1920, 1080), QImage(QString::fromStdString(Path("nvr.jpg"))).size());
}

TEST_F(QuadrelPicture, FailedCaptureLeavesNoFile)
{
    struct Case
    {
        // Logins are held per row, so one table covers both devices and a number that was never
        // given out.
        int32_t user;
        int32_t channel;
        QDR_JPEGPARA param;
        std::string path;
        uint32_t error;
    } cases[] = {
        {m_camera, 1, {0, 0}, Path("a.jpg"), QDR_ERR_NOT_SUPPORTED}, // the camera refuses the default size
        {m_camera, 2, {5, 0}, Path("b.jpg"), QDR_ERR_CHANNEL},
        {m_camera, 1, {5, 3}, Path("c.jpg"), QDR_ERR_PARAMETER},
        {m_nvr, 34, {0, 0}, Path("d.jpg"), QDR_ERR_CHANNEL_STATE}, // its source is off line
        {m_camera, 1, {5, 0}, Path("missing/e.jpg"), QDR_ERR_CREATE_FILE},
        {m_camera + 100, 1, {5, 0}, Path("f.jpg"), QDR_ERR_USER_NOT_EXIST},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(QDR_CaptureJPEGPicture(c.user, c.channel, &c.param, c.path.c_str())) << c.path;
        EXPECT_EQ(c.error, QDR_GetLastError()) << c.path;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(c.path))) << c.path;
    }
    // The listing includes hidden files, so a temporary file left under another name would be
    // noticed too, not just the path asked for.
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
