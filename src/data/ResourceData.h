#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <string>

/// The colours, texts and picture names that stand for qualities, professions, portraits and buildings.
/// Qualities and professions run from 1 to 5, faces from 0 to 2.
namespace wuxia::ResourceData {

/// Quality 0 is white.
Color GetColorByQua(int quality);
std::string GetStrByQua(int quality);
std::string GetEquipQua(int quality);
std::string GetHeroIconBgByQua(int quality);
std::string GetHeroQuaFlag(int quality);
std::string GetMetaNameFlag(int quality);
std::string GetMethodName(int type);

std::string GetHeroTypeFlag(int profession);
std::string GetHeroTypeFlagSmall(int profession);
/// Profession 0 stands for any.
std::string GetHeroTypeStr(int profession);

/// The picture of an empty equipment slot. Here slots count from 0.
std::string GetEquipIconBg(int slotIndex, int profession);
std::string GetEquipTitleByLv(int level);
Color GetEquipColorByLv(int level);

std::string GetUserFace(bool sex, int face);
std::string GetUserIcon(bool sex, int face);
Point GetUserFaceAnchorPoint(bool sex, int face);
Point GetUserHeadAnchorPoint(bool sex, int face);

std::string GetBuildLabel(int buildingId);
/// The picture and the description of a formation door's buff type (1 to 4); type 0 has only a picture.
std::string GetAdditionFile(int door);
std::string GetAdditionText(bool isLifeDoor, int door);

} // namespace wuxia::ResourceData
