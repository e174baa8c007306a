#pragma once

#include "engine/graph/Node.h"

#include <string>

namespace wuxia {

class Label;

/// "85", "lv7"; a large number shortened as every amount is (utilString::resourcenumTostring).
std::string badgeText(bool isLevel, int number);

/// The count or level on an icon. Its position is its bottom-right corner.
class CItemNumNode : public Node {
public:
    CItemNumNode();

    void setNum(bool isLevel, int number);
    /// The width of the number.
    float getWidth() const;

private:
    Label* m_number;
};

} // namespace wuxia
