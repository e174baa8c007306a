#pragma once

#include "base/Service.h"
#include "engine/graph/Action.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wuxia {

/// Plays animations that call back on chosen frames. A callback dictionary is a property list with `animationName`, an
/// ".ani" file, and `callBacks`, each with a `callBackId` and a `callBackFrame` from 0; the frame after the last is
/// the animation's end.
class CallBackAnimationManager : public Service<CallBackAnimationManager> {
public:
    using Callback = std::function<void(int callBackId)>;

    struct CallBackAnimationData {
        float time = 0;
        int callBackId = 0;
    };

    struct CallBackAnimation {
        std::vector<CallBackAnimationData> callBacks;
        std::string animationFile;
    };

    /// For a sprite. A dictionary is read once; one that cannot be used fails a check and gives an empty action.
    Action createCallBackAnimation(const std::string& dictionaryFile, const Callback& callback);
    static Action createCallBackAnimation(const CallBackAnimation& animation, const Callback& callback);

    void RemoveAllCallBackAnimation() { m_animations.clear(); }

private:
    std::map<std::string, CallBackAnimation> m_animations;
};

} // namespace wuxia
