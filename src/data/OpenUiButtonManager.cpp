/*
 * Tracks which interface buttons are opened and which show a circle, in two sets in memory and in
 * a section of the per-user file. kButtons ties each type to its element name and opening level,
 * and the other functions search it. loadStateFromFile has to run once per user before changes are
 * stored, since it creates the section and its elements; the setters then update memory first and
 * the file second.
 */
#include "data/OpenUiButtonManager.h"

#include "base/Log.h"
#include "data/Lookup.h"
#include "data/UserFile.h"

namespace wuxia {
namespace {

using Type = OpenNewButtonType;
using Levels = NewOpenLevelConfigData;

constexpr std::string_view kSection = "OpenUiButton";
constexpr std::string_view kOpened = "isOpened";
constexpr std::string_view kCircled = "isShowCircle";

/// For a button that has no column in the table.
constexpr int kFixedOpenLevel = 121;

struct Button {
    Type type;
    std::string_view element;
    // Points to the level's field in the feature table, so the level is read at each call; null
    // means kFixedOpenLevel applies.
    int Levels::*openLevel;
    bool circles;
};

constexpr Button kButtons[] = {
    {Type::Good, "good", &Levels::Good, true},
    {Type::Synthe, "synthe", &Levels::Synthe, false},
    {Type::Daily, "daily", &Levels::Daily, true},
    {Type::Xinfa, "xinfa", &Levels::Xinfa, false},
    {Type::Friend, "friend", &Levels::Friend, true},
    {Type::Pvp, "pvp", &Levels::pvp, false},
    {Type::Boss, "boss", &Levels::Boss, false},
    {Type::Shop, "shop", &Levels::Shop, false},
    {Type::Tower, "tower", &Levels::ShiLianZhen, false},
    {Type::Gang, "gang", &Levels::Party, true},
    {Type::Lianyu, "lianyu", nullptr, true},
};

const Button* findButton(Type type)
{
    return findElementBy(kButtons, &Button::type, type);
}

void store(const std::vector<Type>& types, std::string_view attribute, bool value)
{
    const UserFile file;
    const XmlNode section = file.section(kSection);
    // Without the section nothing is written, though the caller's change in memory stands.
    if (!section)
        return;
    for (const Type type : types)
        if (const Button* button = findButton(type))
            section.child(button->element).SetIntProperty(attribute, value);
    // One save covers the whole list, which is why setOpenedWithLevel collects its types first.
    file.save();
}

void include(std::set<Type>& types, Type type, bool included)
{
    if (included)
        types.insert(type);
    else
        types.erase(type);
}

} // namespace

std::string_view OpenUiButtonManager::getStringWithType(Type type)
{
    const Button* button = findButton(type);
    return button ? button->element : "";
}

int OpenUiButtonManager::getLevelWithType(Type type)
{
    const Button* button = findButton(type);
    // A type missing from kButtons gets level 0, so a comparison with a player's level finds it
    // open.
    if (!button)
        return 0;
    return button->openLevel ? featureLevels().*button->openLevel : kFixedOpenLevel;
}

bool OpenUiButtonManager::getNeedShowCircleEffect(Type type)
{
    const Button* button = findButton(type);
    // A type missing from the table shows the circle.
    return !button || button->circles;
}

void OpenUiButtonManager::setUiButtonOpened(Type type)
{
    m_opened.insert(type);
    store({type}, kOpened, true);
}

void OpenUiButtonManager::setIsShowCircle(Type type, bool on)
{
    include(m_circled, type, on);
    store({type}, kCircled, on);
}

void OpenUiButtonManager::setOpenedWithLevel(int level)
{
    std::vector<Type> reached;
    // At level 30 a button with level 30 is included and one with 31 is not. Buttons above the
    // level are left alone, so a lower level closes nothing.
    for (const Button& button : kButtons)
        if (getLevelWithType(button.type) <= level)
            reached.push_back(button.type);
    m_opened.insert(reached.begin(), reached.end());
    store(reached, kOpened, true);
}

void OpenUiButtonManager::loadStateFromFile()
{
    debugLog("void OpenUiButtonManager::loadStateFromFile()");
    const UserFile file;
    XmlNode section = file.root().child(kSection);
    if (!section)
        section = file.root().AddNode(kSection);

    for (const Button& button : kButtons) {
        if (const XmlNode stored = section.child(button.element)) {
            // A stored 0 also removes the type, so the file overrides what memory held.
            include(m_opened, button.type, stored.GetIntProperty(kOpened) != 0);
            include(m_circled, button.type, stored.GetIntProperty(kCircled) != 0);
        } else {
            // A button that the file does not know yet gets an element with both flags off, while
            // the sets stay as they are.
            XmlNode added = section.AddNode(button.element);
            added.SetIntProperty(kOpened, 0);
            added.SetIntProperty(kCircled, 0);
        }
    }
    file.save();
}

void OpenUiButtonManager::reset()
{
    // Only memory is emptied; the flags in the file remain for the next load.
    m_opened.clear();
    m_circled.clear();
}

} // namespace wuxia
