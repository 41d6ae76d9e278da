#include "CSoundPlayer.h"

#include "Log/LogService.h"

#include <QAudioDevice>
#include <QCoreApplication>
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
        pEffect->setProperty(s_pszPending, true);
        pEffect->play();
    }

    bool IsPlaying(const QString& strAbsolutePath) const override
    {
        const QSoundEffect* pEffect = m_effects.value(strAbsolutePath);
        return pEffect != nullptr && (pEffect->isPlaying() || pEffect->property(s_pszPending).toBool());
    }

private:
    // Set from the play request until the effect plays or fails: a loading effect is not yet playing.
    static constexpr const char* s_pszPending = "vxPending";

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
        QPointer<QSoundEffect>& pEffect = m_effects[strAbsolutePath];
        if (pEffect.isNull())
        {
            pEffect = new QSoundEffect(QCoreApplication::instance());
            QSoundEffect* pNew = pEffect.data();
            QObject::connect(pNew, &QSoundEffect::playingChanged, pNew,
                             [pNew]
                             {
                                 if (pNew->isPlaying())
                                     pNew->setProperty(s_pszPending, false);
                             });
            QObject::connect(pNew, &QSoundEffect::statusChanged, pNew,
                             [pNew]
                             {
                                 if (pNew->status() == QSoundEffect::Error)
                                     pNew->setProperty(s_pszPending, false);
                             });
            pNew->setSource(QUrl::fromLocalFile(strAbsolutePath));
            pNew->setLoopCount(1);
        }
        else if (pEffect->status() == QSoundEffect::Error)
        {
            // The file may have been put right since: load it again.
            pEffect->setSource(QUrl());
            pEffect->setSource(QUrl::fromLocalFile(strAbsolutePath));
        }
        return pEffect.data();
    }

    QHash<QString, QPointer<QSoundEffect>> m_effects;
    bool m_bToldSilent = false;
};

CSoundPlayer::Output*& ReplacedOutput()
{
    static CSoundPlayer::Output* s_pOutput = nullptr;
    return s_pOutput;
}

CSoundPlayer::Output& CurrentOutput()
{
    static CEffectOutput s_effects;
    return ReplacedOutput() != nullptr ? *ReplacedOutput() : s_effects;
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
    ReplacedOutput() = pOutput;
}
