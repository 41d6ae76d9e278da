#pragma once
// Where the player draws: a window registers its surface and hands the player the token as its
// native window. Tokens are never reused; the player drops pictures for a token no longer registered.

#include <QImage>
#include <QSize>

#include <cstdint>

class IVidraSurface
{
public:
    virtual ~IVidraSurface() = default;
    // Read on the player's threads: keep them cheap and thread-safe.
    virtual QSize TargetSize() const = 0;
    virtual bool IsVisible() const = 0;
    // Called on a player thread with a picture of TargetSize.
    virtual void Present(const QImage& image) = 0;
};

extern "C"
{
    uintptr_t VidraSurface_Register(IVidraSurface* surface); // 0 for a null surface
    // Returns once no present to the surface is in flight; later presents are dropped.
    void VidraSurface_Unregister(uintptr_t token);
}
