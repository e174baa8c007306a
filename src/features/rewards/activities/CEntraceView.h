#pragma once

#include "data/contests/ActivityEntranceInfo.h"
#include "toolkit/views/ScrollView.h"

#include <functional>

namespace wuxia {

class Label;
class MenuItemScale;
class Sprite;

/// The substitute-doll button of an entrance row: offers the doll, calls it back, or shows that none can go.
class EntranceAutoBtn : public Node {
public:
    EntranceAutoBtn(int touchPriority, std::function<void(bool use)> onTap);

    void setState(AutoState state, int price);
    AutoState state() const { return m_state; }

private:
    AutoState m_state = AutoState::Unavailable;
    MenuItemScale* m_button;
    Sprite* m_words;
    Label* m_price;
    std::function<void(bool)> m_onTap;
};

/// One entrance of the older list: its name, times and state, and the substitute button.
class EntranceItem : public Node, public IEntranceInfoListener {
public:
    static constexpr Size kSize{570, 138};

    EntranceItem(int index, int touchPriority);

    void refresh();
    int index() const { return m_index; }

    void onModifyEntranceInfo() override { refresh(); }
    void onUpdateReplaceBaby() override { refresh(); }

private:
    int m_index;
    Subscription m_listening;
    Label* m_name;
    Label* m_time;
    Label* m_state;
    EntranceAutoBtn* m_auto;
};

/// The row's texts: the entrance's name key, its time span, and the state's key with its colour.
struct EntranceItemData {
    std::string nameKey;
    std::string time;
    std::string stateKey;
    Color stateColour;
};
EntranceItemData getItemDataFromEntrance(const SActivityEntrace& entrance);

class CEntraceCell : public Node {
public:
    CEntraceCell(int index, int touchPriority);

    EntranceItem* item() const { return m_item; }

private:
    EntranceItem* m_item;
};

/// The older, vertical list of the day's entrances, which enters the boss, opens the melee and sends substitutes.
/// Nothing in the game shows it; it keeps the substitute request and the boss entry that only it offered.
class CEntraceView : public ScrollView {
public:
    static constexpr Size kViewSize{570, 414};

    explicit CEntraceView(int touchPriority);

    void reloadData();
    const std::vector<CEntraceCell*>& cells() const { return m_cells; }

private:
    int m_touchPriority;
    std::vector<CEntraceCell*> m_cells;
};

/// A row was tapped: enters the boss, opens the melee, or says why not.
void onEntranceSelected(const SActivityEntrace& entrance);
/// Sends or calls back the substitute of that entrance, asking first when it costs ingots.
void onAutoBtn(const SActivityEntrace& entrance, bool use);

} // namespace wuxia
