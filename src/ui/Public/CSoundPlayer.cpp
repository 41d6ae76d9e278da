#include "CSoundPlayer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace
{

CSoundPlayer::Player& ReplacedPlayer()
{
    static CSoundPlayer::Player s_player;
    return s_player;
}

} // namespace

void CSoundPlayer::Play(const QString& strAbsolutePath)
{
    if (ReplacedPlayer())
    {
        ReplacedPlayer()(strAbsolutePath);
        return;
    }
    // One effect for the application: a new sound replaces the one playing.
    static QPointer<QSoundEffect> s_pEffect;
    if (s_pEffect.isNull())
        s_pEffect = new QSoundEffect(QCoreApplication::instance());
    s_pEffect->stop();
    s_pEffect->setSource(QUrl::fromLocalFile(strAbsolutePath));
    s_pEffect->setLoopCount(1);
    // Plays once loaded; loading runs in the background.
    s_pEffect->play();
}

void CSoundPlayer::SetPlayer(Player player)
{
    ReplacedPlayer() = std::move(player);
}
