/*
 * Plays a host's sound through the system's default output. RendoAudio_Play blocks its caller in a
 * local event loop while the sink draws audio from CPullDevice, which fetches samples through the
 * host's pull callback. A timer in the same loop reads the gain and asks whether to go on, so the
 * host and its owner must stay valid until the call returns.
 */
#include "RendoAudioHost.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

namespace
{

// Hands the ring to the system output; silence when it runs dry, so the output keeps going.
class CPullDevice : public QIODevice
{
public:
    explicit CPullDevice(const RendoAudioHost& host) : m_host(host) {}
    bool isSequential() const override { return true; }
    // A constant amount keeps the source from looking empty: 3200 bytes are 1600 samples, 200 ms
    // at 8 kHz.
    qint64 bytesAvailable() const override { return 3200 + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const size_t samples = static_cast<size_t>(maxSize / 2);
        int16_t* out = reinterpret_cast<int16_t*>(data);
        const size_t got = m_host.pull(m_host.owner, out, samples);
        // If 160 samples are asked for and 100 come, the last 60 become zeros.
        std::fill(out + got, out + samples, int16_t(0));
        return static_cast<qint64>(samples * 2);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const RendoAudioHost& m_host;
};

} // namespace

extern "C" __attribute__((visibility("default"))) bool RendoAudio_Play(const RendoAudioHost* host)
{
    // The system output needs Qt's application object and an output device.
    if (!host || !QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty())
        return false;
    host->started(host->owner);
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QEventLoop loop;
    // Declared before the sink, so it is destroyed after the sink that reads from it.
    CPullDevice device(*host);
    device.open(QIODevice::ReadOnly);
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
    sink.start(&device);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop,
                     [&]
                     {
                         sink.setVolume(host->volume(host->owner));
                         if (!host->keepGoing(host->owner))
                             loop.quit();
                     });
    poll.start(50);
    loop.exec();
    sink.stop();
    return true;
}
