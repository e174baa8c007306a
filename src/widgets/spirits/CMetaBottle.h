#pragma once

#include "engine/graph/Node.h"

#include <string>

namespace wuxia {

class Label;
class ProgressTimer;
class Sprite;
struct HeroInfo;

/// The pictures and animations of a spirit bottle, all centred on the node's origin. Kinds run from 1 to 5.
class SpiritBottle : public Node {
public:
    int getMetaId() const { return m_kind; }
    /// Whether a point of world space lies on the bottle.
    bool isHit(Point world) const;

protected:
    static constexpr float kPourSeconds = 1.5f;
    static constexpr int kLiquidZ = 2;

    explicit SpiritBottle(int kind);

    void setKind(int kind);
    /// The bottle at rest: its liquid, and its glow when it is full.
    void showLevel(float percent);
    /// Moves the level, with a splash if it rises, and then calls update().
    void pour(float fromPercent, float toPercent);
    static ProgressTimer* risingBar(std::string_view picture);

    Node* parts() const { return m_parts; }
    Sprite* glass() const { return m_glass; }

private:
    int m_kind;
    Node* m_parts;
    Sprite* m_brimming;
    Sprite* m_fullGlow;
    Sprite* m_background;
    ProgressTimer* m_level;
    Sprite* m_liquid;
    Sprite* m_glass;
    Sprite* m_splash;
};

/// The bottle of a hero on the formation board. A tap switches it off, so that a fill passes it by.
class CMetaBottle : public SpiritBottle {
public:
    /// Takes spirits for the hero out of the reserve, and says how many.
    using Filler = std::function<int()>;

    /// The names of a kind's files; empty for an unknown kind, and for a bucket other than 20, 40, 60, 80 and 100.
    static std::string GetMetaBottleFile(int kind);
    static std::string GetMetaBottleBgFile(int kind);
    static std::string GetMetaFillEffectFile(int kind);
    static std::string GetMetaFillEnoughFile(int kind);
    static std::string GetMetaMetaEnoughFile(int kind);
    static std::string GetMetaLiquidActionFile(int kind, int bucket);

    /// The hero must carry a kind of spirit.
    CMetaBottle(const HeroInfo& hero, Filler filler);

    void setEnable(bool enabled);
    void setValue(int value, bool animated);
    void onclick() { setEnable(!m_enabled); }
    void ontouch() { fillMeta(); }
    void update(float dt = 0) override;

private:
    void fillMeta();
    void playUp(int oldValue) { pour(percentOf(oldValue), percentOf(m_value)); }
    float percentOf(int value) const;

    int m_value;
    int m_max;
    bool m_enabled = true;
    Filler m_filler;
    ProgressTimer* m_greyLevel;
    Label* m_percentLabel;
};

} // namespace wuxia
