#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace marlovex {

class Sprite;

/// What a button or menu item shows in one of its states: a picture by name, or a frame already at hand. An empty
/// face means "show the normal one".
struct Face {
    Picture picture;
    Ptr<SpriteFrame> frame;

    Face() = default;
    Face(Picture shown) : picture(std::move(shown)) {}
    Face(Ptr<SpriteFrame> shown) : frame(std::move(shown)) {}

    bool empty() const { return !frame && picture.name.empty(); }
    /// Makes the sprite show this face.
    void showOn(Sprite& sprite) const;
    /// Shows this face on the sprite, gives its size to the holder and centres the sprite in it.
    void wear(Node& holder, Sprite& sprite) const;
};

/// An image button: a normal picture, and optionally a pressed and a disabled one, each a sheet frame or a file.
///
/// It takes the size of its normal picture, and a touch hits it anywhere on that picture's box under the button's full
/// transform, however transparent the picture is there. It swallows the touches it takes. While pressed it shows its
/// pressed picture (the normal one when it has none), zoomed by `pressZoom` relative to the button's own scale.
class Button : public Widget {
public:
    Button();
    ~Button() override;

    bool init() override;
    bool init(Face normal, Face pressed = {}, Face disabled = {});

    /// Swaps the normal picture; the button takes its size.
    Button& normalPicture(Face normal);
    Button& pressedPicture(Face pressed);
    Button& disabledPicture(Face disabled);
    /// How much the picture grows while pressed: -0.15 shrinks it to 85 % of its size.
    Button& pressZoom(float zoom);
    float pressZoomScale() const { return zoom_; }
    /// The sprite that shows the current picture.
    Sprite& picture() const { return *sprite_; }

protected:
    void highlightChanged() override;
    void enabledChanged() override;
    void lookChanged() override;

private:
    void showLook();

    /// Held strongly, so that clearing the widget's children leaves no dangling picture.
    Ptr<Sprite> sprite_;
    Face normal_;
    Face pressed_;
    Face disabled_;
    float zoom_ = 0;
};

} // namespace marlovex
