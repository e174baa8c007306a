#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace wuxia {

/// Sparks and a ribbon that follow the finger. Enable its touches, which it does not swallow, or hand it your own.
class StarParticle : public Layer {
public:
    StarParticle();

    void setParticleFile(std::string_view plistFile) { m_particleFile = plistFile; }
    void setStreakFile(std::string_view imageFile) { m_streakFile = imageFile; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { removeTrail(); }

protected:
    void onTouchesLost() override { removeTrail(); }

private:
    void removeTrail();

    std::string m_particleFile;
    std::string m_streakFile;
};

} // namespace wuxia
