/*
 * Turns small numbers such as a quality, profession, slot or face into colours, texts and picture
 * names held in constant tables. Names counted from 1 go through nameOr or requireName; portraits
 * and door pictures are looked up from 0. Depending on the function, a number without an entry
 * either falls back to a fixed name or fails a check and gives an empty result. Texts are looked
 * up by key at each call, while picture names are returned as they are.
 */
#include "data/ResourceData.h"

#include "base/Check.h"
#include "base/Text.h"
#include "config/Quality.h"
#include "data/Lookup.h"
#include "data/city/CityRecords.h"

#include <array>

namespace wuxia::ResourceData {
namespace {

/// One name for each of the numbers 1 to 5.
using FiveNames = std::array<std::string_view, 5>;

constexpr FiveNames kColorKeys{"color_huise", "color_lvse", "color_lanse", "color_zise", "color_jinse"};
constexpr FiveNames kEquipQualityKeys{"putong", "youxiu", "jingliang", "xishi", "chuanshuo"};
constexpr FiveNames kProfessionFlags{"dao", "jian", "qi", "gun", "an"};
constexpr FiveNames kProfessionKeys{"zhiye_diao", "zhiye_jian", "zhiye_qi", "zhiye_gun", "zhiye_an"};
constexpr FiveNames kWeaponSlots{"zhuangbeidi_dao_001.png", "zhuangbeidi_jian_001.png", "zhuangbeidi_quantao_001.png",
                                 "zhuangbeidi_gun_001.png", "zhuangbeidi_anqi_001.png"};
constexpr std::array kOtherSlots{"zhuangbeidi_fangju_001.png", "zhuangbeidi_hufu_001.png", "zhuangbeidi_mapi_001.png"};
// The file numbers run against the types: type 1 is word_zhenfa_05.png and type 4 is
// word_zhenfa_02.png. Any other type gets word_zhenfa_01.png in GetMethodName.
constexpr std::array kMethodNames{"word_zhenfa_05.png", "word_zhenfa_04.png", "word_zhenfa_03.png",
                                  "word_zhenfa_02.png"};
// Indexed from 0. The file numbers are out of order, 3 giving 24 and 4 giving 23, so the name
// can't be computed from the door.
constexpr std::array kDoorPictures{"under_shengmen_00.png", "under_shengmen_21.png", "under_shengmen_22.png",
                                   "under_shengmen_24.png", "under_shengmen_23.png"};
// Starts at door 1, unlike the pictures above, so door 1 is the first key here but the second
// picture there.
constexpr std::array kDoorKeys{"gongmenmiaoshu", "fangmenmiaoshu", "shanmenmiaoshu", "mingmenmiaoshu"};

constexpr std::pair<int, std::string_view> kBuildLabels[] = {
    {building::kMainHall, "t_wenzi_zhucheng.png"},       {building::kWall, "t_wenzi_chengqiang.png"},
    {building::kStorage, "t_wenzi_shimuwu.png"},         {building::kInn, "t_wenzi_kezhan.png"},
    {building::kMethodHall, "t_wenzi_xiuzhentai.png"},   {building::kForge, "t_wenzi_qilianchi.png"},
    {building::kSpiritHall, "t_wenzi_zhenhuntai.png"},   {building::kHeartHill, "wuliangshan_biaotiwenzi_001.png"},
    {building::kFlowerBoard, "t_wenzi_xianhuabang.png"}, {building::kMailbox, "youjian_wenzi_youxiang.png"},
    {building::kTower, "t_wenzi_shilianzhen.png"},       {building::kInvestiture, "t_wenzi_shoufengtai.png"},
};

struct Portrait {
    int number;
    Point faceAnchor;
    Point headAnchor;
};

using Portraits = std::array<Portrait, 3>;

// The picture numbers run on through both arrays: face 1 is picture 2 when the sex is set and
// picture 5 when it is clear.
constexpr Portraits kSexSetPortraits{{
    {1, {0.51, 0.51}, {0.6, 0.58}},
    {2, {0.46, 0.52}, {0.47, 0.61}},
    {3, {0.43, 0.53}, {0.47, 0.61}},
}};
constexpr Portraits kSexClearPortraits{{
    {4, {0.31, 0.5}, {0.31, 0.47}},
    {5, {0.5, 0.51}, {0.62, 0.57}},
    {6, {0.42, 0.51}, {0.4, 0.61}},
}};

// Gives null after a failed check when the face has no portrait, so callers must test the result.
// The failure text names the calling function.
const Portrait* findPortrait(bool sex, int face, CheckMessage failure)
{
    const Portrait* portrait = findElement(sex ? kSexSetPortraits : kSexClearPortraits, face);
    check(portrait, failure);
    return portrait;
}

/// The name for a number that counts from 1.
std::string nameOr(const auto& names, int number, std::string_view fallback)
{
    // A number below 1 takes the fallback without a lookup. In a table of five, number 1 reads
    // element 0, and number 6 finds nothing and takes the fallback too.
    const auto* name = number >= 1 ? findElement(names, number - 1) : nullptr;
    return std::string(name ? std::string_view(*name) : fallback);
}

/// The same, but a number without a name fails a check and gives nothing.
std::string requireName(const auto& names, int number, CheckMessage failure)
{
    // The empty fallback marks a miss, so a table used here must not hold an empty name.
    std::string name = nameOr(names, number, "");
    check(!name.empty(), failure);
    return name;
}

std::string textOrNothing(const std::string& key)
{
    // An empty key comes from a failed requireName, which has already reported the error, so it is
    // not looked up.
    return key.empty() ? "" : text(key);
}

int qualityOrLowest(int quality)
{
    return isQuality(quality) ? quality : kLowestQuality;
}

} // namespace

Color GetColorByQua(int quality)
{
    return colorOfQuality(quality);
}

std::string GetStrByQua(int quality)
{
    return textOrNothing(requireName(kColorKeys, quality, "GetStrByQua failed"));
}

std::string GetEquipQua(int quality)
{
    // The check only reports; the call goes on, and a number without a name reads as the first
    // quality.
    check(isQuality(quality), "GetEquipQua failed");
    return text(nameOr(kEquipQualityKeys, quality, kEquipQualityKeys.front()));
}

std::string GetHeroIconBgByQua(int quality)
{
    check(isQuality(quality), "GetHeroIconBgByQua failed");
    // Quality 3 gives zhandou_touxiangkuang_003.png. A bad quality fails the check but still gets
    // the picture of the lowest one, so the caller receives a usable name.
    return Strprintf("head/zhandou_touxiangkuang_%03d.png", qualityOrLowest(quality));
}

std::string GetHeroQuaFlag(int quality)
{
    // A bad quality takes the lowest picture without a failed check, unlike in GetHeroIconBgByQua.
    return Strprintf("under_pinzhi_mx%02d.png", qualityOrLowest(quality));
}

std::string GetMetaNameFlag(int quality)
{
    return Strprintf("word_yuanshen_%02d.png", qualityOrLowest(quality));
}

std::string GetMethodName(int type)
{
    return nameOr(kMethodNames, type, "word_zhenfa_01.png");
}

std::string GetHeroTypeFlag(int profession)
{
    // An unknown profession gives ico_zhiye_dao2.png, the same file that GetHeroTypeFlagSmall
    // gives for profession 1.
    return Strprintf("icon_zhiye/ico_zhiye_%s.png", nameOr(kProfessionFlags, profession, "dao2"));
}

std::string GetHeroTypeFlagSmall(int profession)
{
    return Strprintf("icon_zhiye/ico_zhiye_%s2.png", nameOr(kProfessionFlags, profession, "dao"));
}

std::string GetHeroTypeStr(int profession)
{
    return text(profession == 0 ? "zhiye_buxian" : nameOr(kProfessionKeys, profession, kProfessionKeys.front()));
}

std::string GetEquipIconBg(int slotIndex, int profession)
{
    // The profession matters only for slot 0, the weapon. The other slots use their index as a
    // number from 1, so slot 2 gives zhuangbeidi_hufu_001.png.
    return slotIndex == 0 ? requireName(kWeaponSlots, profession, "GetEquipIconBg failed")
                          : requireName(kOtherSlots, slotIndex, "GetEquipIconBg failed");
}

std::string GetEquipTitleByLv(int)
{
    return text("dengji");
}

Color GetEquipColorByLv(int)
{
    return kWhite;
}

std::string GetUserFace(bool sex, int face)
{
    const Portrait* portrait = findPortrait(sex, face, "GetUserFace failed");
    return portrait ? Strprintf("icon_userface/wanjia_L_%02d.png", portrait->number) : "";
}

std::string GetUserIcon(bool sex, int face)
{
    const Portrait* portrait = findPortrait(sex, face, "GetUserIcon failed");
    return portrait ? Strprintf("icon_userface/wanjia_%02d.png", portrait->number) : "";
}

Point GetUserFaceAnchorPoint(bool sex, int face)
{
    const Portrait* portrait = findPortrait(sex, face, "GetUserFaceAnchorPoint failed");
    return portrait ? portrait->faceAnchor : Point{};
}

Point GetUserHeadAnchorPoint(bool sex, int face)
{
    const Portrait* portrait = findPortrait(sex, face, "GetUserFaceAnchorPoint failed");
    return portrait ? portrait->headAnchor : Point{};
}

std::string GetBuildLabel(int buildingId)
{
    for (const auto& [id, picture] : kBuildLabels)
        if (id == buildingId)
            return std::string(picture);
    // The name for a building that the table doesn't list.
    return "t_wenzi_cangjingge.png";
}

std::string GetAdditionFile(int door)
{
    const auto* picture = findElement(kDoorPictures, door);
    return check(picture, "GetAdditionFile failed") ? *picture : "";
}

std::string GetAdditionText(bool isLifeDoor, int door)
{
    // A life door has one text of its own, so its door number is neither used nor checked.
    return textOrNothing(isLifeDoor ? "shengmenmiaoshu" : requireName(kDoorKeys, door, "GetAdditionText failed"));
}

} // namespace wuxia::ResourceData
