/*
 * Builds the page on which a figure and a name are chosen, and carries both to the server. The
 * chosen figure is held as an index in m_selected and turned into sex and face only when a request
 * is sent, while the name lives in the text field alone. Answers arrive as notifications: a random
 * name fills the field, a refusal shows a message, and a created role is copied into the user data
 * before the campaign starts.
 */
#include "features/login/role/SelectRole.h"

#include "config/RoleNames.h"
#include "config/SensitiveWords.h"
#include "data/UserInfo.h"
#include "engine/action/Animate.h"
#include "features/login/LeafAni.h"
#include "features/login/role/RoleMessages.h"
#include "features/login/role/RoleView3.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/text/EditTextField.h"

namespace wuxia {
namespace {

struct Role {
    bool sex = false;
    int face = 0;
};

// The place in this table is the index that RoleView3 reports, so an entry must move together with
// its figure. Index 2, the first choice, stands for sex true and face 1.
constexpr std::array<Role, RoleView3::kFigures> kRoles{
    {{true, 2}, {false, 1}, {true, 1}, {true, 0}, {false, 2}, {false, 0}}};
constexpr int kFirstChoice = 2;

constexpr float kInputMessageSeconds = 1.5f;

// m_selected is -1 until the view reports a figure, so the range is tested before the table is
// read. An index of -1 gives false and 0, the same pair as figure 5.
Role roleOf(int index)
{
    return index >= 0 && index < RoleView3::kFigures ? kRoles[index] : Role{};
}

} // namespace

bool SelectRole::IndexToSex(int index)
{
    return roleOf(index).sex;
}

int SelectRole::IndexToFace(int index)
{
    return roleOf(index).face;
}

SelectRole::SelectRole()
{
    loadAtlases({"select_role.plist", "login/login_scene.plist"});
    add(sprite("hero_xuanze_01.jpg"), {.at = screenCenter()});
    // The first choice goes through the view, not straight into m_selected, so that the lifted
    // shade and the index sent to the server agree: the view reports the change back through this
    // callback.
    add(create<RoleView3>([this](int index) { onSelectedRole(index); }))->onSelectedRole(kFirstChoice);
    buildNameBox();
    buildButtons();
    add(create<LeafAni>());

    observe(kRandomNameCame, [this](const SRoleInfo& role) { onResponseUpdateNameSuccess(role); });
    observe(kNameRefusedAsInvalid, [this] { onResponseNameIsInvalid(); });
    observe(kNameRefusedAsTaken, [this] { onResponseNameRepeated(); });
    observe(kRoleCreated, [this](const SRoleInfo& role) { onResponseEnterGameSuccess(role); });
}

void SelectRole::buildNameBox()
{
    add(sprite("jsxz_shuomk_01.png"), {.at = onRolePage(478, 544)});
    add(sprite("hero_minghao_001.png"), {.at = onRolePage(450, 503)});
    auto* box = add(nineSlice("hero_mingchengdi_01.png", {242, 54}), {.at = onRolePage(428, 557)});

    m_name = add(create<EditTextFieldEx>("", 30), {.at = onRolePage(428, 562)});
    m_name->setTapArea(box);
    m_name->setPlaceholderColor(kPlainText);
    // The server takes no other name than this field lets through.
    for (const auto& [first, last] : kRoleNameCharacters)
        m_name->addUtf16Filter(first, last);
    m_name->setFilterCallback(onInvalidChar);
    m_name->setChineseLenghtLimit(kLongestRoleName, [](int, int) { onOutMaxLen(); });
    m_name->setString(user().name);
}

void SelectRole::buildButtons()
{
    auto* buttons = add(menu());
    m_dice = sprite("sezi_01.png");
    // Pressed, the dice look as they lie: only the roll moves them.
    buttons->add(create<MenuItemScale>(
                     m_dice, sprite("sezi_01.png"), nullptr, [this] { onClickedShaizi(); }, Press::Still),
                 {.at = onRolePage(628, 551)});
    buttons->add(button("denglu_kaishi_001.png", [this] { onEnterGame(); }), {.at = onRolePage(840, 543)});
}

void SelectRole::onInvalidChar()
{
    showMessage("shuruzifuhanyoufeifazifu", kInputMessageSeconds);
}

void SelectRole::onOutMaxLen()
{
    showMessage("zuidachangdu", kInputMessageSeconds);
}

void SelectRole::onClickedShaizi()
{
    // A tap during a roll restarts it; without this, two animations would change the same sprite
    // at once.
    m_dice->stopAllActions();
    // The last frame repeats the first, so the dice come to rest on the picture that the pressed
    // state shows too.
    m_dice->run(act::animate(makeAnimation(
        {"sezi_01.png", "sezi_02.png", "sezi_03.png", "sezi_04.png", "sezi_05.png", "sezi_06.png", "sezi_01.png"},
        0.1f)));
    send(msg::RandomName{.sex = IndexToSex(m_selected), .face = IndexToFace(m_selected)});
}

void SelectRole::onEnterGame()
{
    std::string name = m_name->getString();
    // A name caught by the word check is not sent. The field keeps its text, so the player can
    // change it and tap again.
    if (SensitiveWords::instance()->CheckSensitiveWords(name, false, user().wordFilterOn))
        return showMessage("testSensitive");
    sendEnterGameMsg(name);
}

void SelectRole::sendEnterGameMsg(const std::string& name)
{
    sendAndLock(msg::CreateRole{{.sex = IndexToSex(m_selected), .face = IndexToFace(m_selected), .name = name}});
}

void SelectRole::onResponseUpdateNameSuccess(const SRoleInfo& role)
{
    m_name->setString(role.name);
}

void SelectRole::onResponseNameIsInvalid()
{
    showMessage("mingzihanyoufeifazifu");
}

void SelectRole::onResponseNameRepeated()
{
    showMessage("mingziyibeishiyong");
}

void SelectRole::onResponseEnterGameSuccess(const SRoleInfo& role)
{
    // The values come from the server's answer, not from the page, and are stored before the scene
    // changes so that the next one finds them in place.
    user().sex = role.sex;
    user().face = role.face;
    user().name = role.name;
    InitSceneTo(SceneInitType::Campaign);
}

} // namespace wuxia
