#pragma once
// Stands in for the audio output while it lives: records each sound started and keeps it playing
// until the test ends it, so that "none while it plays" can be checked without a sound card.

#include "Public/CSoundPlayer.h"

#include <QSet>
#include <QStringList>

class CCountingSoundOutput : public CSoundPlayer::Output
{
public:
    // bEndsAtOnce: every sound has ended by the time Play returns.
    explicit CCountingSoundOutput(bool bEndsAtOnce = false) : m_bEndsAtOnce(bEndsAtOnce)
    {
        CSoundPlayer::SetOutput(this);
    }
    ~CCountingSoundOutput() override { CSoundPlayer::SetOutput(nullptr); }
    CCountingSoundOutput(const CCountingSoundOutput&) = delete;
    CCountingSoundOutput& operator=(const CCountingSoundOutput&) = delete;

    void Start(const QString& strAbsolutePath) override
    {
        m_started << strAbsolutePath;
        if (!m_bEndsAtOnce)
            m_playing.insert(strAbsolutePath);
    }
    bool IsPlaying(const QString& strAbsolutePath) const override
    {
        return m_playing.contains(strAbsolutePath);
    }

    // Every sound started, in order.
    const QStringList& Started() const { return m_started; }
    void ClearStarted() { m_started.clear(); }
    void End(const QString& strAbsolutePath) { m_playing.remove(strAbsolutePath); }
    void EndAll() { m_playing.clear(); }

private:
    bool m_bEndsAtOnce;
    QStringList m_started;
    QSet<QString> m_playing;
};
