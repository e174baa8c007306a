#pragma once

#include "data/social/GangManager.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class ScrollView;

/// Another guild as a look at it found it: its numbers, its leading members and its members. It is not refreshed; a
/// new look makes a new view.
class GangLookPanel : public ModalLayer {
public:
    enum Tag {
        kThumb = 1,
        kMemberView = 2,
        kName = 3,
        kRank = 4,
        kLevel = 5,
        kExp = 6,
        kHeadCount = 7,
        kLeaders = 8,
    };
    static constexpr float kRowHeight = 58;

    GangLookPanel();

    void _close();

    ScrollView* memberView() const { return m_members; }
    Node* closeButton() const { return m_close; }

private:
    void buildFrame();
    void buildGuildBlock();
    void buildMemberBox();
    void fill(const GangInfo& gang);

    ScrollView* m_members = nullptr;
    Node* m_close = nullptr;
};

/// The leader, the vice leaders and the elite of a guild, one line each, 37 apart downwards from the node's origin:
/// the office right of it, the name left.
void fillGangLeaders(Node* node, const GangInfo& gang);

/// Opens the view of the looked-at guild over the running scene whenever a look's answer arrives.
void registerGangLookPanel();

} // namespace wuxia
