#pragma once

#include "shell/Singleton.h"
#include "toolkit/views/CTableViewLayer.h"

#include <array>

namespace wuxia {

class Sprite;

/// Which chat opens the picker. It settles where the box stands, its touch priorities and who is told of the pick.
enum class FacePanelType { WorldChat = 1, FriendChat = 2 };

/// Both carry the number of the picked face.
inline constexpr Notification<int> kWorldChatFacePicked{"GameChatPanel::addFace"};
inline constexpr Notification<int> kFriendChatFacePicked{"FriendChatPanel::addFaceCallback"};

/// One slot of a page, centred on its origin.
class FaceItem : public Node {
public:
    explicit FaceItem(int touchPriority);

    /// 0 empties the slot.
    void setFaceId(int id);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Sprite* m_face;
    int m_faceId = 0;
    bool m_armed = false;
};

/// One page of faces.
class FaceChooseCell : public CTableViewCell {
public:
    static constexpr int kSlots = 28;

    explicit FaceChooseCell(int slotPriority);

    void onUpdateViewCell(int page) override;

private:
    std::array<FaceItem*, kSlots> m_items{};
};

/// The pages of all the faces that have an animation file.
class FaceChooseTable : public CTableViewLayer {
public:
    FaceChooseTable(int touchPriority, int slotPriority);
};

/// The box of emoticons over a chat input. It removes itself after a pick, or a tap outside its pages.
class FaceChooseLayer : public Layer, public Singleton<FaceChooseLayer> {
public:
    /// With `onPick` the face goes there, and not to the chat panel of that type.
    explicit FaceChooseLayer(FacePanelType type, std::function<void(int faceId)> onPick = {});

    FacePanelType getPanelType() const { return m_type; }

    bool onTouchBegan(const Touch&) override { return isShown(); }
    void onTouchEnded(const Touch&) override { _removeFaceChooseLayer(); }

private:
    friend class FaceItem;

    void pick(int faceId);
    void _removeFaceChooseLayer() { removeFromParent(); }

    FacePanelType m_type;
    std::function<void(int faceId)> m_onPick;
};

} // namespace wuxia
