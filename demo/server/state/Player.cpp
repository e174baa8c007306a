/*
 * Gives the player and the message records inside it their saved form, one JSON object per struct.
 * The entry point at the end passes a Player to the member list in `whole`, and Archive::members()
 * then finds the matching keep() for each member, down through maps, vectors and nested records.
 */
#include "demo/server/state/Player.h"

namespace wuxia::demo {

// Names are bound to fields by position and serve as JSON keys: copyId 3 and step 2 are saved as
// {"copyId": 3, "step": 2}. After renaming one, older saves no longer have the key and the field
// keeps its default; swapping two of the same type loads each value into the other field.
WUXIA_SAVED(msg::CopyStoryProgress, copyId, step)
WUXIA_SAVED(msg::GateStoryProgress, copyId, gateId, step)
// The names are the saved keys, in the order of the fields: the ingots are kept as "premium", as saves always had them.
WUXIA_SAVED(msg::CharacterInfo, userId, name, premium, copper, stone, lumber, stamina, prestige, level, vipLevel,
            vipExp, heroLimit, gateAttackFlag, copyId, gateNumber, bookFragments, spiritStoneFragments, flowerLockTime,
            salaryTime, buildQueues, copyStory, sex, extraBagCells, face, gateStory, heroCoins, dragonCoins,
            brotherCoins, points)
WUXIA_SAVED(msg::BuildingRecord, id, level, endTime, queued)
WUXIA_SAVED(msg::PeasantCounts, idle, all, atQuarry, atLumberYard, secondValue, purchasesLeft, fifthValue)
WUXIA_SAVED(msg::PurchaseCounts, copper, stone, lumber, stamina)
WUXIA_SAVED(msg::HeroRecord, id, fired, level, exp, xuanRank, quality, spiritId, spiritCount, skillId, skillLevel,
            equipment, received, passed, spare, passiveSkillId, passiveSkillLevel, receivedFrom, passedTo,
            aptitudeLevel, aptitudeExp)
WUXIA_SAVED(msg::MethodRecord, id, level, endTime, positions, priorityRow, normalRow, bannedRow)
WUXIA_SAVED(msg::SpiritRecord, id, level, stock, productionTime, coolingEndTime)
WUXIA_SAVED(msg::InnInfo, normalFreeDraws, normalFreeTime, specialFlag, specialFreeTime)
WUXIA_SAVED(msg::HeartHuntInfo, fragments, placeFlags, cashMode, freeHunts)
WUXIA_SAVED(msg::HeartRecord, uid, heartId, level, exp, position, heroId, slot, locked)
WUXIA_SAVED(msg::BagRecord, type, position, uid, itemId, count, heroId)
WUXIA_SAVED(msg::ShopSlot, itemId, count, bought)
WUXIA_SAVED(msg::ShopStock, shopType, refreshTime, slots)
WUXIA_SAVED(msg::CopyRecord, id, state, gatesCleared, stars)
WUXIA_SAVED(msg::EliteCopyRecord, id, paidResets, attempts)
WUXIA_SAVED(msg::TowerProgress, vigour, vigourPurchasesToday, highestFloor, currentFloor, fightsWonToday, resetsToday,
            fightsWon)
WUXIA_SAVED(msg::PoemProgress, questionsToday, paidAnswersToday, rewardsTaken, score)
WUXIA_SAVED(msg::TaskRecord, chainId, taskId, seen, status)
WUXIA_SAVED(msg::DailyTaskRecord, id, progress, value)
WUXIA_SAVED(msg::DailyBoxRecord, id, state)
WUXIA_SAVED(msg::Present, state, goods)
WUXIA_SAVED(msg::OnlineRewardState, boxId, countedSeconds)
WUXIA_SAVED(msg::SignInDay, reward, value, signedFlag)
WUXIA_SAVED(msg::SignInCalendar, today, signState, days, lotteryCount, granted)
WUXIA_SAVED(msg::MailRecord, id, kind, param, isRead, time, attachments, title, text)

namespace whole {
// Has a namespace of its own because the macro defines an inline keep(), while the one that the
// header declares for Player must be an ordinary function that other sources can link to. Maps
// become objects with the id as key, so hero 12 stands under "heroes" as "12"; sets become arrays.
WUXIA_SAVED(Player, veteran, resident, day, staminaTime, lastUid, user, passedGuides, buildings, peasants, purchases,
            heroes, firedHeroes, currentMethod, methods, spirits, inn, heartHunt, hearts, bag, tempBag, shops,
            boughtProducts, copies, eliteCopies, openedCopies, takenMapAwards, tower, poem, substitutes, tasks,
            liveness, dailyTasks, dailyBoxes, dailyPresents, firstRechargePresent, vipPresents, newcomerPresent,
            onlineReward, signIn, mails, features)
}

void keep(Archive archive, Player& record)
{
    // The qualifier matters: a plain keep() would pick this very function and recurse without end.
    whole::keep(archive, record);
}

} // namespace wuxia::demo
