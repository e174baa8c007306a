/*
 * Fills a speech bubble with a spirit kind's attributes, the price of its next level, the price of
 * cooling or refilling it, and its stock. The constructor creates the labels and rows once, and
 * show rewrites them from the store it is given. CGameMetaPanel calls show every frame while a
 * kind is selected, so it has to stay cheap and must leave nothing over from the kind shown
 * before.
 */
#include "features/formation/spirits/CMetaInfoPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "features/formation/spirits/SpiritStore.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/CStatusSlider.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

// Converts distances from the bubble's upper left corner into offsets from its centre: (186, 129)
// becomes (0, 0), and (98, 114) becomes (-88, 15).
Point fromCorner(float right, float down)
{
    return {right - 186, 129 - down};
}

} // namespace

CMetaInfoPanel::CMetaInfoPanel() : m_bubble(add(sprite("t_duihuakuang_003.png")))
{
    setContentSize(m_bubble->getContentSize());
    add(label(text("yuanshenshuxing"), 18, kValueText), {.at = fromCorner(186, 38)});
    m_attributes = {add(label("", 18, kGainText), {.at = fromCorner(186, 64)}),
                    add(label("", 18, kGainText), {.at = fromCorner(186, 88)})};
    // The icon and value sit 24 below the caption. For the row at 114 the caption is at (-88, 15),
    // the icon at (-116, -9), and the value starts at (-101, -9).
    const auto addCostRow = [this](float down) {
        return CostRow{add(label("", 18, kValueText), {.at = fromCorner(98, down)}),
                       add(sprite(), {.at = fromCorner(70, down + 24)}),
                       add(label("", 18), {.at = fromCorner(85, down + 24), .anchor = kLeft})};
    };
    m_levelUp = addCostRow(114);
    m_refill = addCostRow(164);
    m_stock = add(create<CStatusSlider>("t_yuanshentiaodi_001.png", "t_yuanshentiao_001.png", text("cunliang")),
                  {.at = fromCorner(186, 218)});
}

void CMetaInfoPanel::setMirrored(bool mirrored)
{
    // Flips the background picture alone, so the texts stay readable.
    m_bubble->setFlipX(mirrored);
}

void CMetaInfoPanel::show(const MetaInfo& store)
{
    showAttributes(store);
    if (store.level >= kTopSpiritLevel)
        m_levelUp.showNote("yimanji");
    else
        m_levelUp.showCopper("shengjisuoxu", levelUpPrice(store));

    // Cooling is tested first: a kind that is both cooling and full shows the ingot price, not the
    // note. CGameMetaPanel picks its buttons in the same order, so the two should change together.
    if (store.coolEndTime > 0)
        m_refill.showPrice("lengquesuoxu", "ico_yuanbao_003.png",
                           std::to_string(gameData().GetCoolIngot(store.coolEndTime)), kPlainText);
    else if (missingFromStore(store) == 0)
        m_refill.showNote("yibuman");
    else
        m_refill.showCopper("bumansuoxu", productionPrice(store));
    m_stock->UpdateStatusSlider({.maximum = storeCapacity(store), .current = store.stock});
}

void CMetaInfoPanel::showAttributes(const MetaInfo& store)
{
    const auto* row = MetaProConfig::instance()->GetMetaProData(store.metaId, store.level);
    // Without a table row the labels keep their former text.
    if (!check(row, "GetMetaProData failed"))
        return;
    const std::vector<std::string> lines = attributeLines(row->attributes);
    // There are two labels. Surplus lines are dropped, and a missing line blanks its label so that
    // the last kind's text does not remain.
    for (std::size_t i = 0; i < m_attributes.size(); ++i)
        m_attributes[i]->setText(i < lines.size() ? lines[i] : "");
}

void CMetaInfoPanel::CostRow::showNote(std::string_view key) const
{
    caption->setText(text(key));
    // Clearing the picture also makes the comparison in showPrice fail next time, so the icon is
    // set again.
    icon->setPicture({});
    value->setText("");
}

void CMetaInfoPanel::CostRow::showPrice(std::string_view key, std::string_view picture, const std::string& price,
                                        Color color) const
{
    caption->setText(text(key));
    // Skips setting the same picture again on every frame.
    if (icon->shownPicture() != picture)
        icon->setPicture(picture);
    value->setText(price);
    // Set on each call, since the same label may still have the colour of a price the player could
    // not pay.
    value->setColor(color);
}

void CMetaInfoPanel::CostRow::showCopper(std::string_view key, std::int64_t copper) const
{
    // Only a real shortfall changes the colour: for a price of 500, holding 500 is plain and 499
    // is marked as lacking.
    showPrice(key, "ico_tongbi_003.png", utilString::resourcenumTostring(copper),
              user().copper < copper ? kLackText : kPlainText);
}

} // namespace wuxia
