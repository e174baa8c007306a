/*
 * Draws a picture as one quad, kept from setPicture and mirrored at draw time if asked. A batch
 * creates child sprites from its own picture and keeps their grey mode equal to its own.
 */
#include "engine/nodes/Sprite.h"

#include "engine/nodes/NodePaint.h"

namespace wuxia {

Sprite::Sprite(Picture picture)
{
    setAnchor(kCenter);
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture)
{
    m_picture = std::move(picture);
    m_quad = m_picture ? m_picture->quad() : Quad{};
    setContentSize(m_picture.size());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!m_picture)
        return;
    Quad quad = m_quad;
    Rect& target = quad.target;
    // A negative width mirrors: in a box 100 wide, a target from 10 to 40 becomes one from 90 back
    // to 60.
    if (m_flipX)
        target = {m_picture->size.width - target.x, target.y, -target.width, target.height};
    if (m_flipY)
        target = {target.x, m_picture->size.height - target.y, target.width, -target.height};

    Paint paint = paintOf(*this, m_picture->texture.get());
    paint.blend = m_blend;
    paint.shader = m_shader.get();
    renderer.drawQuad(paint, toWorld, quad);
}

Sprite* SpriteBatch::addSprite()
{
    Sprite* sprite = addChild(create<Sprite>(m_picture));
    // setGray reaches only the children present at the time, so a new one catches up here.
    sprite->setGray(IsGray());
    return sprite;
}

void SpriteBatch::setGray(bool gray)
{
    Node::setGray(gray);
    for (Node* child : getChildren())
        child->setGray(gray);
}

} // namespace wuxia
