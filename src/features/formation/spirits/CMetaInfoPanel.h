#pragma once

#include "engine/graph/Node.h"

#include <array>

namespace wuxia {

class CStatusSlider;
class Label;
class Sprite;
struct MetaInfo;

/// The bubble that says what a kind of spirit gives and what it costs. It is centred on its position.
class CMetaInfoPanel : public Node {
public:
    CMetaInfoPanel();

    void show(const MetaInfo& store);
    /// Its tail points right unless it is mirrored.
    void setMirrored(bool mirrored);

private:
    struct CostRow {
        Label* caption;
        Sprite* icon;
        Label* value;

        void showNote(std::string_view key) const;
        void showPrice(std::string_view key, std::string_view picture, const std::string& price, Color color) const;
        void showCopper(std::string_view key, std::int64_t copper) const;
    };

    void showAttributes(const MetaInfo& store);

    Sprite* m_bubble;
    std::array<Label*, 2> m_attributes{};
    CostRow m_levelUp{};
    CostRow m_refill{};
    CStatusSlider* m_stock;
};

} // namespace wuxia
