#pragma once

#include "engine/graph/Node.h"
#include "toolkit/text/RunLayout.h"

namespace wuxia {

class ScrollView;
struct RollingNoticeInfo;
struct SystemMsg;

/// A notice's template with its values filled in. An unknown template gives no runs, and a value that is missing or
/// unknown leaves its place empty. The template's own words take `templateColor`.
Segments noticeRuns(const SystemMsg& notice, Color templateColor);
Segments noticeRuns(const SystemMsg& notice);

/// The strip through which the queued announcements of the server run, one after the other.
class GameRollingNotice : public Node {
public:
    GameRollingNotice();

    ScrollView* GetScrollView() const { return m_view; }
    void update(float dt) override;

private:
    void createNotice(const RollingNoticeInfo& notice);
    void _addRollCount();
    void _finishShowANotice();

    ScrollView* m_view;
    bool m_showing = false;
};

} // namespace wuxia
