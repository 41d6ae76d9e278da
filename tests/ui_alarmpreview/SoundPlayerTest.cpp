// The sound of alarms: only absolute paths, nothing restarted while it plays, and a machine without
// audio output stays silent with one log line however often a sound is asked for.
#include "Public/CSoundPlayer.h"
#include "support/CountingSoundOutput.h"
#include "ui_business/LogCapture.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// A short silent 8-bit mono WAV file, written where the test says.
QString WriteWav(const QString& strPath)
{
    const QByteArray samples(800, '\x80');
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), static_cast<int>(samples.size()));
    QFile file(strPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return strPath;
}

TEST(SoundPlayer, APlayingSoundIsNotStartedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strMotion = WriteWav(dir.filePath("motion alarm.wav"));
    const QString strInput = WriteWav(dir.filePath("input alarm.wav"));
    CCountingSoundOutput output;

    for (int i = 0; i < 100; ++i)
        CSoundPlayer::Play(strMotion);
    CSoundPlayer::Play(strInput);
    CSoundPlayer::Play("motion alarm.wav");
    CSoundPlayer::Play(QString());
    EXPECT_EQ((QStringList{strMotion, strInput}), output.Started())
        << "one start per file; relative paths dropped";

    output.End(strMotion);
    CSoundPlayer::Play(strMotion);
    CSoundPlayer::Play(strInput);
    EXPECT_EQ((QStringList{strMotion, strInput, strMotion}), output.Started());
}

TEST(SoundPlayer, APlayerFunctionHearsEverySoundAsEndedAtOnce)
{
    QStringList played;
    CSoundPlayer::SetPlayer([&played](const QString& strPath) { played << strPath; });
    CSoundPlayer::Play("/sounds/alarm.wav");
    CSoundPlayer::Play("/sounds/alarm.wav");
    CSoundPlayer::Play("alarm.wav");
    CSoundPlayer::SetPlayer({});
    EXPECT_EQ((QStringList{"/sounds/alarm.wav", "/sounds/alarm.wav"}), played);
}

TEST(SoundPlayer, WithoutAudioOutputOneLogLineAndSilence)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPath = WriteWav(dir.filePath("alarm.wav"));
    // The audio output brought back after a stand-in tells of its absence once more.
    {
        CCountingSoundOutput standIn;
    }
    CLogCapture log;
    for (int i = 0; i < 5; ++i)
        CSoundPlayer::Play(strPath);
    CSoundPlayer::Play(WriteWav(dir.filePath("other.wav")));
    EXPECT_EQ(1, log.Lines().filter("No audio output").size());
}

} // namespace
