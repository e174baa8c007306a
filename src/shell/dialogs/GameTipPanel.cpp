/*
 * Shows a help text on a board with a scroll view, a scroll bar and a close button. The text is
 * laid out first as one page as tall as it needs, and that page becomes the only row of the view.
 */
#include "shell/dialogs/GameTipPanel.h"

#include "config/GuideTables.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr int kPriority = priority::kSmallDialog;
constexpr Size kView{581, 501};

Node* page(std::string_view helpText)
{
    constexpr float kTitleDepth = 41, kTextDepth = 76;
    auto* body = richLabel(NewStepTextConfig::getVecSegByString(helpText), 20, 480, 30);
    // The page is at least 500 high, one less than the view. A body of 300 needs only 376 and gets
    // 500; a body of 600 makes it 676.
    auto* page = group({kView.width, std::max(kView.height - 1, kTextDepth + body->getHeight())});
    page->add(body, {.at = {52, page->getHeight() - kTextDepth}});

    // Title and body are both measured down from the top of the page, so a longer text grows
    // downwards and leaves the heading in place.
    const Point title{kView.width / 2, page->getHeight() - kTitleDepth};
    page->add(label(text("shuoming2"), 25, kTitleText), {.at = title});
    page->add(sprite("xiakecaoz_xiaotiao_01.png"), {.at = title - Point{58, 0}, .anchor = kRight});
    page->add(mirroredSprite("xiakecaoz_xiaotiao_01.png"), {.at = title + Point{58, 0}, .anchor = kLeft});
    return page;
}

} // namespace

GameTipPanel::GameTipPanel(std::string_view helpText) : Dialog(kPriority)
{
    auto* board = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", {634, 528}), {.tag = 1});
    auto* view = board->add(create<ScrollView>(kView, ScrollDirection::Vertical, kPriority - 1), {.at = {28, 15}});
    view->setRows({page(helpText)});
    board->add(create<ScrollBar>(Point{588, 474}, 448))->follow(view);
    board->add(menu(kPriority - 1))->add(button("t_anniu_055.png", [this] { close(); }), {.at = {627, 515}});
    popIn();
}

} // namespace wuxia
