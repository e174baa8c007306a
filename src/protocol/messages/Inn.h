#pragma once

#include "protocol/messages/Records.h"

/// The inn (main 231): drawing heroes and goods at its two places, and recruiting or raising a hero with its
/// fragments. The login stream's InnInfo carries the places' state at the start.
namespace wuxia::msg {

/// The normal place takes copper and refills its free draws daily; the special one takes ingots and has one free
/// draw whenever its waiting time is over.
enum class InnPlace : std::int8_t { Normal = 1, Special = 2 };

/// The normal place's free draws again, at the server's new day.
struct InnReset {
    static constexpr MessageId kId{231, 1};
    int freeDraws = 0;
    std::int64_t nextFreeTime = 0;

    void fields(auto& io) { io(freeDraws, nextFreeTime); }
};

struct InnDraw {
    static constexpr MessageId kId{231, 2};
    InnPlace place = InnPlace::Normal;
    /// 1 or 10.
    int count = 1;

    void fields(auto& io) { io(place, as<std::int8_t>(count)); }
};

enum class InnResultKind : std::int8_t { Goods = 1, Hero = 2, Heart = 3 };

/// One thing drawn. A hero that the player has already, or that came earlier in the same draw, is given as its
/// fragments, which the reply's bag changes carry.
struct InnDrawResult {
    InnResultKind kind = InnResultKind::Goods;
    /// A goods id, a hero id or a heart id.
    int id = 0;
    int count = 0;

    void fields(auto& io) { io(kind, id, as<std::int8_t>(count)); }
};

struct InnDrawReply {
    static constexpr MessageId kId{231, 3};
    std::int16_t result = kSuccess;
    InnPlace place = InnPlace::Normal;
    std::vector<InnDrawResult> results;
    std::vector<ItemGoods> items;
    std::vector<XinfaGoods> hearts;
    /// The heroes recruited, each at the quality of its table row.
    std::vector<int> heroIds;
    /// Copper at the normal place, ingots at the special one.
    std::int64_t coins = 0;
    std::int64_t nextFreeTime = 0;
    /// The normal place's free draws left; at the special one, 1 once a draw there has been paid for.
    int placeState = 0;

    void fields(auto& io)
    {
        io(result);
        if (result == kSuccess)
            io(place, counted<std::int8_t>(results), counted<std::int8_t>(items), counted<std::int8_t>(hearts),
               counted<std::int8_t>(heroIds), coins, nextFreeTime, as<std::int8_t>(placeState));
    }
};

/// Recruits a hero that the player does not have, or raises one's quality, with the hero's fragments.
struct ImproveHero {
    static constexpr MessageId kId{231, 6};
    int heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct ImproveHeroReply {
    static constexpr MessageId kId{231, 7};
    std::int16_t result = kSuccess;
    int heroId = 0;
    int quality = 0;
    std::vector<ItemGoods> items;

    void fields(auto& io) { resultThen(io, result, heroId, as<std::int8_t>(quality), counted<std::int8_t>(items)); }
};

} // namespace wuxia::msg
