#pragma once

#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/controls/ModalLayer.h"

#include <cstdint>

namespace wuxia {

class Label;
class MenuItemScale;

/// Strengthens one piece by one level or by several at once, over whatever screen opened it, and goes away when
/// closed. The hero screen and the bag open it by its window id with the piece's unique id.
class CEquipIntensifyLayer : public ModalLayer, public Singleton<CEquipIntensifyLayer> {
public:
    /// Null, after telling the player, while the player's level has not reached the feature.
    static CEquipIntensifyLayer* create(int uid);

    explicit CEquipIntensifyLayer(int uid);

    void UpdateIntensifyLayer();
    int GetIntensifyNum(int uid) const;
    bool CheckIntensify(int uid, int n, bool tellPlayer) const;
    void SendIntensifyMsg(int uid, int n) const;

    void menu_IntensifyItem();
    void menu_Intensify10Item();
    void menu_CloseItem();
    void ShowIntensifyEffect(int kind);

    int uid() const { return m_uid; }

private:
    void ShowIntensifySuccess(int kind);
    void ShowIntensifyFailed();
    void RemovePanel();
    void addCost(float x, std::int64_t copper);

    Node* m_frame;
    Node* m_item = nullptr;
    Node* m_content;
    MenuItemScale* m_once = nullptr;
    MenuItemScale* m_many = nullptr;
    Label* m_manyCaption = nullptr;
    int m_uid;
    WindowBinding m_window;
};

} // namespace wuxia
