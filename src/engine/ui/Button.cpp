/*
 * Keeps one child sprite and changes its picture and scale as the button's state changes. The
 * picture setters and the highlight and enabled hooks end in showLook(), which picks the face from
 * the current state, while only the normal face sets the button's size. init() has to run before
 * them, since it creates the sprite they draw on.
 */
#include "engine/ui/Button.h"

#include "engine/render/Sprite.h"

namespace marlovex {

void Face::showOn(Sprite& sprite) const {
    // A frame wins over a picture name when a face has both.
    if (frame)
        sprite.spriteFrame(frame);
    else
        sprite.picture(picture);
}

void Face::wear(Node& holder, Sprite& sprite) const {
    showOn(sprite);
    const Size size = sprite.contentSize();
    holder.contentSize(size);
    sprite.at(size.middle());
}

Button::Button() = default;
Button::~Button() = default;

bool Button::init() {
    if (!Widget::init())
        return false;
    touchEnabled(true);
    swallowTouches(true);
    anchor(0.5f, 0.5f);
    sprite_ = add<Sprite>().self<Sprite>();
    sprite_->anchor(0.5f, 0.5f);
    return true;
}

bool Button::init(Face normal, Face pressed, Face disabled) {
    if (!init())
        return false;
    // Stored before normalPicture(), whose showLook() already chooses among all three faces.
    pressed_ = std::move(pressed);
    disabled_ = std::move(disabled);
    normalPicture(std::move(normal));
    return true;
}

Button& Button::normalPicture(Face normal) {
    normal_ = std::move(normal);
    normal_.wear(*this, *sprite_);
    showLook();
    return *this;
}

Button& Button::pressedPicture(Face pressed) {
    pressed_ = std::move(pressed);
    showLook();
    return *this;
}

Button& Button::disabledPicture(Face disabled) {
    disabled_ = std::move(disabled);
    showLook();
    return *this;
}

Button& Button::pressZoom(float zoom) {
    zoom_ = zoom;
    showLook();
    return *this;
}

void Button::showLook() {
    const Face* face = &normal_;
    // Disabled is tested before highlighted, so it wins when both hold and a disabled picture
    // exists.
    if (!isEnabled() && !disabled_.empty())
        face = &disabled_;
    else if (isHighlighted() && !pressed_.empty())
        face = &pressed_;
    if (!face->empty())
        face->showOn(*sprite_);
    // The zoom goes on the sprite, which leaves the button's own scale to its owner.
    sprite_->scale(isHighlighted() ? 1 + zoom_ : 1);
}

void Button::highlightChanged() {
    showLook();
}

void Button::enabledChanged() {
    showLook();
}

void Button::lookChanged() {
    // The hook does nothing until init() has made the sprite.
    if (sprite_)
        sprite_->colour(colour());
}

} // namespace marlovex
