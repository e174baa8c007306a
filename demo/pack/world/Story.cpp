/*
 * Writes the story tables: the cast, the spoken lines and the scenes that belong to copies, guides
 * and one gate. Each scene goes through a `Playwright`, which adds a row per dialogue and per
 * piece of text and returns a script that lists the dialogues. That script then goes into the row
 * of the episode. The `Playwright` numbers dialogues and texts in the order in which scenes reach
 * it, so a line added early shifts the counted ids after it.
 */
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

// The values are the ids in the name and head tables. The order must match `kSpeakers`, and those
// up to `kBai` stand on side 0. `kPlayer` is 0 and gets no row in either table.
enum Speaker { kPlayer, kYe, kBai, kGuide, kElder, kInnkeeper, kShadow, kChief, kSpider, kGeneral, kDemon, kLord };

/// By speaker, from kYe on: the name and the head.
constexpr std::pair<std::string_view, std::string_view> kSpeakers[] = {
    {"叶孤鸿", "140009"},  {"白无霜", "150007"},  {"小桃", "guide"},     {"老村长", "elder"},
    {"掌柜", "innkeeper"}, {"心魔", "50047"},     {"黑风寨主", "21001"}, {"毒蛛夫人", "21002"},
    {"铁面将军", "21003"}, {"血衣剑魔", "21004"}, {"幽冥教主", "21005"},
};

constexpr int kPlainColour = 1, kKeyColour = 2;
/// A dialogue that opens with this text hands the stage to the battle, where the shadow dissolves.
constexpr int kShadowFallsText = 31;
constexpr int kShadowModel = 50047;

struct Line {
    Speaker speaker;
    std::string_view words; ///< "|" switches between the plain colour and that of key words; "@" is the player's name.
    int firstText = 0;      ///< Set only where the game looks for a certain id.
};

using Scene = std::vector<Line>;

/// Writes dialogues, and numbers them and their texts as it goes.
class Playwright {
public:
    explicit Playwright(World& world) : m_world(world) {}

    /// The scripts are the same for both sexes.
    Row scripts(const std::array<std::string, 4>& columns, const Scene& before, const Scene& after)
    {
        // Each scene is written once and its script used twice; a call per column would add every
        // dialogue again under new ids.
        const std::string first = script(before), second = script(after);
        return {{columns[0], first}, {columns[1], second}, {columns[2], first}, {columns[3], second}};
    }

private:
    // Gives a script such as "1:1,1:2", one step per dialogue, or "null" for an empty scene.
    std::string script(const Scene& scene)
    {
        std::vector<std::string> steps;
        for (const Line& line : scene) {
            const int speaker = line.speaker;
            // While this row is being built, `texts` adds rows to another table of the same
            // `World`. The reference to this table stays valid, as a `std::map` does not move its
            // elements.
            m_world.table("config/story/DialogueConfig.xml")
                .add({{"id", ++m_dialogues},
                      {"nameId", speaker},
                      {"headId", speaker},
                      {"side", speaker <= kBai ? 0 : 1},
                      {"content", fmt::format("{}", fmt::join(texts(line), ","))}});
            steps.push_back(fmt::format("1:{}", m_dialogues));
        }
        return steps.empty() ? "null" : fmt::format("{}", fmt::join(steps, ","));
    }

    // Splits a line into pieces and returns their ids, with 0 for the player's name. The first
    // line of the opening scene starts with "@" and has one key phrase, so it gives 0,101,102,103,
    // where 102 has the key colour.
    std::vector<int> texts(const Line& line)
    {
        std::vector<int> ids;
        bool isKey = false;
        for (std::string_view rest = line.words; !rest.empty();) {
            // Without another mark the piece runs to the end. The search goes by bytes, which
            // suits UTF-8, where neither mark can occur inside a longer character.
            const std::size_t end = std::min(rest.find_first_of("|@"), rest.size());
            if (end > 0) {
                // A fixed id is used only while the list is empty, so a line that starts with "@"
                // would not get it. The counter does not advance for it.
                ids.push_back(ids.empty() && line.firstText != 0 ? line.firstText : ++m_texts);
                m_world.table("config/story/StoryTextConfig.xml")
                    .add({{"id", ids.back()},
                          {"content", rest.substr(0, end)},
                          {"colorId", isKey ? kKeyColour : kPlainColour}});
            }
            rest.remove_prefix(end);
            if (rest.starts_with('@'))
                ids.push_back(0);
            // Each "|" flips the colour, and every line starts plain again.
            isKey ^= rest.starts_with('|');
            // After the last piece there is no mark left to drop.
            rest.remove_prefix(rest.empty() ? 0 : 1);
        }
        return ids;
    }

    World& m_world;
    int m_dialogues = 0;
    // Counted texts start at 101, clear of the fixed `kShadowFallsText`, 31.
    int m_texts = 100;
};

// `id` is a copy, a guide or a gate, depending on the table that the episode goes to.
struct Episode {
    int id = 0;
    Scene before;
    Scene after;
};

// clang-format off
/// By copy; 0 opens the game.
const Episode kCopyEpisodes[] = {
    {0, {{kGuide, "@，你可算醒了！|点一下屏幕|，听我慢慢说。"},
         {kGuide, "昨夜|听涛剑阁|起了大火，镇阁之宝|沧海剑谱|也被人抢走了。"},
         {kYe, "师父临终前把掌门令交给了你。从今往后，我这把剑听你调遣。"},
         {kPlayer, "剑谱要追回来，剑阁也要重建。贼人往哪边去了？"},
         {kGuide, "山下的|桃溪村|正在闹山贼，先去那里看看吧！"}}, {}},
    {1, {}, {{kElder, "多谢少侠！那伙人是|黑风寨|的，昨夜还抬着一口箱子进了竹林。"}, {kPlayer, "老人家放心，他们不会再来了。"}}},
    {4, {{kBai, "寨门开着。他们在等我们。"}, {kPlayer, "那就别让人家久等。"}},
        {{kChief, "我只是替人跑腿！箱子早就走水路，送给江南的|毒蛛夫人|了。"}, {kYe, "掌门，我们下江南。"}}},
    {5, {{kInnkeeper, "几位要过江？近来渡口不太平，好些客人上了船就没再回来。"}, {kBai, "正好。省得去找。"}}, {}},
    {8, {}, {{kSpider, "剑谱？呵，我只看了一眼，就被|铁面将军|的人取走了。"}, {kPlayer, "连边关的守将也牵扯在内……"}}},
    {9, {{kGuide, "好大的风沙！@，过了这个驿站就是叛军的地界了。"}}, {}},
    {12, {}, {{kGeneral, "他们拿三万将士的性命要挟我。去雪岭吧，放火的人在|剑冢|等你们。"}, {kYe, "剑冢……那是只有本门弟子才知道的地方。"}}},
    {13, {{kBai, "我在这座山上长大。跟紧了！"}}, {}},
    {16, {{kYe, "这些剑痕我认得。是十年前被逐出师门的|师兄|。"}},
         {{kDemon, "教主说，烧了剑阁，师父就会正眼看我一次……剑谱在|幽冥殿|，去吧。"}, {kYe, "师父一直留着你的剑，师兄。"}}},
    {20, {{kLord, "一群丧家之犬，也敢闯我幽冥殿？"}, {kPlayer, "有同伴的地方就是家。把剑谱还来！"}},
         {{kYe, "剑谱的最后一页，果然什么也没写。"}, {kPlayer, "那是师父留给我们自己写的。走，回家。"}, {kGuide, "江湖还大着呢，@，明天我们去哪儿？"}}},
};

// The shadow's last line has no marks, so it is a single text, and its dialogue opens with
// `kShadowFallsText` as the battle needs. A "|" in it would split it, and a leading "@" would take
// the place of the fixed id.
const Episode kShadowDuel{
    gateId(3, 5),
    {{kShadow, "那一夜你若没有下山喝酒，师父就不会死。"}, {kYe, "你是……我？"}, {kPlayer, "那只是心魔。孤鸿，出剑！"}},
    {{kYe, "过去的事我改不了，但身后的人，我护得住。"}, {kShadow, "那么，这份力量还给你。", kShadowFallsText}, {kPlayer, "收好这枚|信物|，我们上黑风寨。"}},
};

const Episode kGuideEpisodes[] = {
    {1004, {{kGuide, "光靠咱们这几个人可不成。|客栈|里藏龙卧虎，去请位帮手吧！"}}, {}},
    {1008, {{kInnkeeper, "少侠如今名声在外，何不去|论剑台|会一会天下英雄？"}}, {}},
};
// clang-format on

void writeCast(World& world)
{
    // Ids count up from `kYe` along the list, so a new speaker needs the same place in `kSpeakers`
    // and in `Speaker`.
    for (int id = kYe; const auto& [name, head] : kSpeakers) {
        world.table("config/story/NameConfig.xml").add({{"id", id}, {"name", name}});
        world.table("config/story/HeadConfig.xml").add({{"id", id}, {"file", fmt::format("{}.png", head)}});
        ++id;
    }
    world.table("config/story/ColorConfig.xml")
        .add({{"id", kPlainColour}, {"color", "255,248,230"}})
        .add({{"id", kKeyColour}, {"color", "255,210,60"}});
}

} // namespace

void writeStory(World& world)
{
    writeCast(world);

    // One for all the tables below, as a second one would start counting again and repeat ids.
    Playwright playwright(world);
    // In the order that `scripts` expects: before, after, before, after.
    const std::array<std::string, 4> columns{"before2", "after2", "before1", "after1"};
    for (const Episode& episode : kCopyEpisodes)
        world.table("config/story/StoryConfig.xml")
            .add(Row{Cell("fbId", episode.id)} + playwright.scripts(columns, episode.before, episode.after));
    for (const Episode& episode : kGuideEpisodes)
        world.table("config/story/StoryNewGuidConfig.xml")
            .add(Row{Cell("ID", episode.id)} +
                 playwright.scripts({"Before_Female", "After_Female", "Before_Male", "After_Male"}, episode.before,
                                    episode.after));

    constexpr int kShadowCharacter = 1;
    // Position 1 is empty and position 2 has the shadow; `series` fills positions 3 to 9 with 0.
    const std::vector<int> stage{0, kShadowCharacter};
    world.table("config/story/StoryCharacterConfig.xml")
        .add({{"characterId", kShadowCharacter}, {"name", "心魔"}, {"colorId", kKeyColour}, {"modelId", kShadowModel}});
    world.table("config/story/StoryGateConfig.xml")
        .add(Row{Cell("gateId", kShadowDuel.id)} + series("Pos{}_Character", 9, stage) +
             series("Pos{}_RCharacter", 9, stage) + playwright.scripts(columns, kShadowDuel.before, kShadowDuel.after));
}

} // namespace wuxia::demo
