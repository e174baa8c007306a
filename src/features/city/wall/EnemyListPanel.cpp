/*
 * Builds the window that lists the wall's attackers as a modal layer of a dimmer, a framed board,
 * column headings and a scrolling list. The constructor lays out the fixed parts and then calls
 * buildRows, which wraps each EnemyListItem in a group that carries the row's stripe. Headings are
 * placed from the screen's corner and row texts from the row's own corner, so the two sets of
 * numbers must be changed together. Closing removes the whole layer from its parent.
 */
#include "features/city/wall/EnemyListPanel.h"

#include "base/Format.h"
#include "config/PlayerTables.h"
#include "features/city/wall/WallParts.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/WindowParts.h"

namespace wuxia {
namespace {

constexpr int kSampleRows = 10;
constexpr float kRowHeight = 60;

// With the list's left edge at 157, the row labels at 76, 250 and 420 land near 233, 407 and 577,
// close under these three headings.
constexpr std::pair<std::string_view, float> kHeaders[] = {
    {"wanjiamingzi", 236}, {"chengzhudengji", 405}, {"bangpai", 581}};

} // namespace

EnemyListItem::EnemyListItem(int playerId, std::string_view name, int level, std::string_view guildName)
    : Node({638, 58}), m_playerId(playerId)
{
    // A level without a row gives an empty title, so level 80 would then read " lv80".
    const auto* rank = BanneretConfig::instance()->GetDataByLevel(level);
    add(label(name, 20, kPlainText), {.at = {76, 30}});
    add(label(Strprintf("%s lv%d", rank ? rank->BanneretName : "", level), 20, kPlainText), {.at = {250, 30}});
    if (!guildName.empty())
        add(label(guildName, 20, kPlainText), {.at = {420, 30}});
    add(rowMenu(), {.z = 3})->add(wallButton("fuchou", [this] { _revenge(); }), {.at = {570, 30}});
}

EnemyListPanel::EnemyListPanel() : ModalLayer(wallPriority::kWindow)
{
    add(dimmer(), {.z = -2});
    addFramedBoard(this, areaFromTopLeft(139, 70, {682, 436}), 5);
    add(sprite("t_zhubiaoti_002.png"), {.at = fromTopLeft(399, 79), .anchor = kTopLeft});
    add(sprite("t_wenzi_chourenliebiao.png"), {.at = fromTopLeft(480, 103), .z = 1});
    add(menu(wallPriority::kWindowMenu), {.z = 3})
        ->add(button("t_guanbi_001.png", [this] { _exit(); }), {.at = fromTopLeft(813, 78), .anchor = kTopRight});

    add(nineSlice("t_zhutikuang_002.png", {653, 350}), {.at = fromTopLeft(154, 140), .anchor = kTopLeft, .z = 1});
    add(nineSlice("hecheng_cailiaobiaoti_001.png", {641, 51}),
        {.at = fromTopLeft(160, 143), .anchor = kTopLeft, .z = 1});
    for (const auto& [key, x] : kHeaders)
        add(label(text(key), 20, kHeaderText), {.at = fromTopLeft(x, 167), .z = 2});
    buildRows();
    setTouchEnabled(true);
}

void EnemyListPanel::buildRows()
{
    std::vector<Node*> rows;
    for (int i = 0; i < kSampleRows; ++i) {
        Node* row = rows.emplace_back(group({645, kRowHeight}));
        if (i % 2 == 0) {
            auto* stripe = row->add(sprite("t_beijingtiaowen_001.png"), {.anchor = kBottomLeft});
            // The scale is the wanted size over the picture's own, so a picture 129 wide would be
            // stretched 5 times to reach 645. The height of 59 leaves one point of the 60-point
            // row free.
            stripe->setScale(645 / stripe->getWidth(), 59 / stripe->getHeight());
        }
        row->add(create<EnemyListItem>(111, "name", 80, "gang name"));
    }
    auto* list = add(create<ScrollView>(Size{648, 300}, ScrollDirection::Vertical, wallPriority::kWindowList),
                     {.at = fromTopLeft(157, 493), .z = 2, .tag = 1});
    list->setAutoAdapt(true, kRowHeight);
    list->setRows(rows);
}

} // namespace wuxia
