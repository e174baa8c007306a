/*
 * Buttons that shrink under a press and return to rest, with badges that are built on first
 * request and kept in member pointers. A press records scale, anchor and position in m_rest, then
 * shrinks about the centre; a release or an activation restores from that record. Both directions
 * run under one action tag, which is how a press can tell that the button is still moving.
 */
#include "toolkit/buttons/MenuItemScale.h"

#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr int kPressAction = static_cast<int>(0xC0C05002);
constexpr int kRowPressAction = 10000;

} // namespace

void BaseUiButton::SetRedPointSpr(bool show)
{
    GetRedPointSpr()->setVisible(show);
}

void BaseUiButton::SetStrokeLabel(bool show)
{
    GetStrokeLabel()->setVisible(show);
}

MenuItemScale::MenuItemScale(Node* normal, Node* selected, Node* disabled, Callback callback, Press press)
    : ImageMenuItem(normal, selected, disabled, std::move(callback)), m_shrinks(press == Press::Shrinks)
{}

MenuItemScale* MenuItemScale::createWithScale9Sprite(const Picture& picture, Size size, Callback callback, Press press)
{
    return CControlTools::GetButton3({picture, size}, std::move(callback), press);
}

Node* MenuItemScale::GetRedPointSpr()
{
    if (!m_redPoint)
        m_redPoint =
            add(sprite("zhujiemian_hongdian_001.png"), {.at = {getWidth() - 10, getHeight() - 10}, .z = kTopmostZ});
    return m_redPoint;
}

Label* MenuItemScale::GetStrokeLabel()
{
    if (!m_caption) {
        const Point below{getWidth() / 2, -10};
        m_captionPlate = add(sprite("zhujiemian_shijiandi_001.png"), {.at = below});
        m_caption = add(label("", 18), {.at = below});
        m_caption->setOutline(1);
    }
    return m_caption;
}

void MenuItemScale::setStrokeLabel(std::string_view text)
{
    // Fetching the label first also makes the plate, so m_captionPlate is set by the next line.
    GetStrokeLabel()->setText(text);
    m_captionPlate->setVisible(!text.empty());
}

void MenuItemScale::selected()
{
    ImageMenuItem::selected();
    if (!isEnabled() || !m_shrinks)
        return;
    // A running action means the button is not at rest, so its current scale and anchor are not
    // worth recording. Keeping the old m_rest stops quick presses from shrinking the button
    // further each time.
    if (isRunningAction(kPressAction))
        stopAction(kPressAction);
    else
        m_rest = {{getScaleX(), getScaleY()}, getAnchor(), getPosition()};
    run(act::scaleTo(kPressSeconds, m_rest.scale.x * 0.9f, m_rest.scale.y * 0.9f), kPressAction);
    CorrectAnchorPoint();
}

void MenuItemScale::unselected()
{
    ImageMenuItem::unselected();
    if (!isEnabled() || !m_shrinks)
        return;
    stopAction(kPressAction);
    // The anchor goes back only after the scaling, so that the button grows about its centre all
    // the way.
    run(act::sequence(act::scaleTo(kPressSeconds, m_rest.scale.x, m_rest.scale.y),
                      act::call([this] { ResetAnchorPoint(); })),
        kPressAction);
}

void MenuItemScale::activate()
{
    if (isEnabled() && m_shrinks) {
        // Stopping the release animation also drops its closing ResetAnchorPoint, so the end state
        // is set here by hand.
        stopAction(kPressAction);
        setScale(m_rest.scale.x, m_rest.scale.y);
        ResetAnchorPoint();
    }
    ImageMenuItem::activate();
}

void MenuItemScale::CorrectAnchorPoint()
{
    // Moving the anchor alone would make the picture jump, so the position moves as far. A 100 x
    // 40 button anchored at its bottom left, at scale 2, moves by {50 * 2, 20 * 2} = {100, 40}.
    const Point shift = getContentSize().at(kCenter - m_rest.anchor);
    setPosition(m_rest.position + Point{shift.x * m_rest.scale.x, shift.y * m_rest.scale.y});
    setAnchor(kCenter);
}

void MenuItemScale::ResetAnchorPoint()
{
    setPosition(m_rest.position);
    setAnchor(m_rest.anchor);
}

void ScaleMenuItem::selected()
{
    MenuItem::selected();
    scaleTo(0.98f);
}

void ScaleMenuItem::unselected()
{
    MenuItem::unselected();
    scaleTo(1);
}

void ScaleMenuItem::scaleTo(float scale)
{
    stopAction(kRowPressAction);
    run(act::scaleTo(kPressSeconds, scale), kRowPressAction);
}

} // namespace wuxia
