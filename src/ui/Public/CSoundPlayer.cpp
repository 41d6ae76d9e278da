/*
 * Plays sound files through one exchangeable output, by default a set of QSoundEffect objects kept
 * per path. Play filters the path, asks the current output whether that sound is still running and
 * starts it only if not. SetOutput and SetPlayer swap the output through a single static pointer,
 * which is null while the audio output is in use.
 */
#include "CSoundPlayer.h"

#include "Log/LogService.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace
{

// One effect per file, kept for the run: an alarm sound is played again and again, and a kept effect
// need not load its file each time.
class CEffectOutput : public CSoundPlayer::Output
{
public:
    void Start(const QString& strAbsolutePath) override
    {
        if (!HasAudioOutput())
            return;
        QSoundEffect* pEffect = Effect(strAbsolutePath);
        // Entered before play(), because playingChanged may arrive during that call and takes the
        // entry out again. Entered afterwards, it would block the sound until the deadline even
        // once it had ended.
        m_pending.insert(pEffect, QDeadlineTimer(s_iPendingMs));
        pEffect->play();
    }

    // Brought back after a stand-in: a missing output is told once more.
    void Restored() { m_bToldSilent = false; }

    // A request counts as playing while its file loads, so repeated alarms do not pile up. If
    // neither playing nor an error is reported, the entry expires after 10000 ms and the next
    // request starts the sound again.
    bool IsPlaying(const QString& strAbsolutePath) const override
    {
        const QSoundEffect* pEffect = m_effects.value(strAbsolutePath);
        if (pEffect == nullptr)
            return false;
        const auto pending = m_pending.constFind(pEffect);
        return pEffect->isPlaying() || (pending != m_pending.constEnd() && !pending->hasExpired());
    }

private:
    // A loading effect is not playing yet, but it will: from the request until it plays or fails, and
    // at most this long, should neither ever be reported.
    static constexpr int s_iPendingMs = 10000;

    bool HasAudioOutput()
    {
        if (!QMediaDevices::audioOutputs().isEmpty())
            return true;
        if (!m_bToldSilent)
        {
            m_bToldSilent = true;
            WriteLog(LOG_INF, __FILE__, __LINE__,
                     "[CSoundPlayer::Play]No audio output; sounds are not played.");
        }
        return false;
    }

    QSoundEffect* Effect(const QString& strAbsolutePath)
    {
        // The reference points into the hash, so assigning to it below stores the new effect. The
        // QPointer is null for a new path and also once the effect has been deleted.
        QPointer<QSoundEffect>& pEffect = m_effects[strAbsolutePath];
        if (pEffect.isNull())
        {
            // The application owns the effect and deletes it with itself; the static hash only
            // observes it.
            pEffect = new QSoundEffect(QCoreApplication::instance());
            QSoundEffect* pNew = pEffect.data();
            QObject::connect(pNew, &QSoundEffect::playingChanged, pNew,
                             [this, pNew]
                             {
                                 if (pNew->isPlaying())
                                     m_pending.remove(pNew);
                             });
            // A failed load ends the wait at once, so the next request can try the file again
            // instead of being dropped until the deadline.
            QObject::connect(pNew, &QSoundEffect::statusChanged, pNew,
                             [this, pNew]
                             {
                                 if (pNew->status() == QSoundEffect::Error)
                                     m_pending.remove(pNew);
                             });
            // Set after the connections, so a status reported while the source is being set is not
            // missed.
            pNew->setSource(QUrl::fromLocalFile(strAbsolutePath));
            pNew->setLoopCount(1);
        }
        else if (pEffect->status() == QSoundEffect::Error)
        {
            // The file may have been put right since: load it again.
            pEffect->setSource(QUrl());
            // QSoundEffect ignores a source equal to the one it has, which is why it was emptied
            // first.
            pEffect->setSource(QUrl::fromLocalFile(strAbsolutePath));
        }
        return pEffect.data();
    }

    QHash<QString, QPointer<QSoundEffect>> m_effects;
    QHash<const QSoundEffect*, QDeadlineTimer> m_pending;
    bool m_bToldSilent = false;
};

// Hands each path to a function. IsPlaying is false throughout, so Play never holds back a
// repeated sound from it.
class CFunctionOutput : public CSoundPlayer::Output
{
public:
    void Start(const QString& strAbsolutePath) override { m_player(strAbsolutePath); }
    bool IsPlaying(const QString&) const override { return false; }

    CSoundPlayer::Player m_player;
};

CFunctionOutput& FunctionOutput()
{
    static CFunctionOutput s_output;
    return s_output;
}

// Returns a reference to the pointer itself, so SetOutput can assign through it. The output is not
// owned and must stay alive until it is replaced.
CSoundPlayer::Output*& ReplacedOutput()
{
    static CSoundPlayer::Output* s_pOutput = nullptr;
    return s_pOutput;
}

CEffectOutput& EffectOutput()
{
    static CEffectOutput s_effects;
    return s_effects;
}

CSoundPlayer::Output& CurrentOutput()
{
    return ReplacedOutput() != nullptr ? *ReplacedOutput() : EffectOutput();
}

} // namespace

void CSoundPlayer::Play(const QString& strAbsolutePath)
{
    if (strAbsolutePath.isEmpty() || QDir::isRelativePath(strAbsolutePath))
        return;
    Output& output = CurrentOutput();
    if (!output.IsPlaying(strAbsolutePath))
        output.Start(strAbsolutePath);
}

void CSoundPlayer::SetOutput(Output* pOutput)
{
    if (pOutput == nullptr && ReplacedOutput() != nullptr)
        EffectOutput().Restored();
    ReplacedOutput() = pOutput;
}

void CSoundPlayer::SetPlayer(Player player)
{
    FunctionOutput().m_player = std::move(player);
    // Tests the stored function, since the parameter has been moved from. All calls share one
    // CFunctionOutput, so a new function simply takes the place of the last.
    SetOutput(FunctionOutput().m_player ? &FunctionOutput() : nullptr);
}
