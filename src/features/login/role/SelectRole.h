#pragma once

#include "engine/scene/Layer.h"
#include "protocol/messages/User.h"
#include "shell/Singleton.h"

namespace wuxia {

class EditTextFieldEx;

using SRoleInfo = msg::RoleInfo;

/// The player picks one of six figures and a name; once the server accepts them, the campaign begins.
class SelectRole : public Layer, public Singleton<SelectRole> {
public:
    SelectRole();

    /// The role that a figure stands for; false and 0 for an index outside 0 to 5.
    static bool IndexToSex(int index);
    static int IndexToFace(int index);

    void onResponseUpdateNameSuccess(const SRoleInfo& role);
    void onResponseNameIsInvalid();
    void onResponseNameRepeated();
    void onResponseEnterGameSuccess(const SRoleInfo& role);

private:
    void buildNameBox();
    void buildButtons();

    void onSelectedRole(int index) { m_selected = index; }
    static void onInvalidChar();
    static void onOutMaxLen();
    void onClickedShaizi();
    void onEnterGame();
    void sendEnterGameMsg(const std::string& name);

    EditTextFieldEx* m_name = nullptr;
    Node* m_dice = nullptr;
    int m_selected = -1;
};

} // namespace wuxia
