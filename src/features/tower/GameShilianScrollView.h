#pragma once

#include "toolkit/views/ScrollView.h"

namespace wuxia {

class Menu;
class Sprite;

/// The tower itself: 36 platforms zigzagging upwards, the statue on the next floor to conquer, the roadblock above
/// it and the strongest hero on the selected floor. Selecting a platform makes its floor the one the tower shows.
class GameShilianScrollView : public ScrollView {
public:
    static constexpr Size kViewSize{388, 489};
    static constexpr float kFloorHeight = 163;

    explicit GameShilianScrollView(int touchPriority);
    ~GameShilianScrollView() override;

    int getCurrentLevel() const { return m_current; }
    int getCurrentHeightLevel() const { return m_highest; }
    int getLuzhang() const { return m_roadblockFloor; }
    Node* heroHolder() const { return m_heroHolder; }

    void updateHeroModel(int floor);
    void updateStatue();
    void updateText();
    void updateLuzhang();
    /// Asks for the floor's fights when one of them is unknown, else redraws the tower's slots.
    void sendUpdateData(int floor);
    void clickPingtai(Node* platform);
    void baoxiangToPingtai(int floor);
    void setCurrentFloor(int floor) { m_current = floor; }
    void scrollToStart() { setContentOffset({0, 0}); }

    static float platformY(int floor) { return 35 + kFloorHeight * static_cast<float>(floor - 1); }

    void update(float) override;

private:
    void onExit() override;
    Node* createCell(int floor);
    Node* platform(int floor) const;
    void bringIntoView(int floor);
    void selectFloor(int floor);

    int m_current = 1;
    int m_highest = 0;
    int m_selectedTag = 1;
    int m_roadblockFloor = 0;
    float m_limitHeight = 0;
    Node* m_heroHolder;
    Menu* m_platforms;
    Ref<Sprite> m_roadblock;
    Ref<Sprite> m_statue;
};

} // namespace wuxia
