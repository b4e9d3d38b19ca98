#pragma once

#include "engine/ui/Button.h"

#include <functional>

namespace marlovex {

/// An entry of a menu: a picture for its normal, selected and disabled looks and a callback for a press released
/// on it. It takes the size of its normal picture. Its menu does the touching.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    MenuItem();
    ~MenuItem() override;

    bool init() override;
    bool init(Face normal, Face selected, Face disabled, Callback callback);
    bool init(Face normal, Face selected, Callback callback);

    /// A disabled item takes no touch and shows its disabled look (the normal one when it has none).
    MenuItem& enabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    MenuItem& callback(Callback callback);
    /// True while a press rests on it.
    bool isSelected() const { return selected_; }
    /// The sprite that shows the current look.
    Sprite& picture() const { return *sprite_; }

    /// Whether a point of the screen lies on the item's box under its full transform.
    bool hitTest(Vec2 world) const;

protected:
    void lookChanged() override;

private:
    friend class Menu;
    void select(bool selected);
    void activate();
    void showLook();

    /// Held strongly, so that clearing the widget's children leaves no dangling picture.
    Ptr<Sprite> sprite_;
    Face normal_;
    Face selectedFace_;
    Face disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// Holds menu items and answers touches for them: a press selects the item under it, follows the finger from item to
/// item, and a release on the selected item calls its callback. It swallows the touches it takes.
class Menu : public Widget {
public:
    bool init() override;

    /// Adds an item, laid out like any child.
    MenuItem& addItem(Ptr<MenuItem> item);
    /// Creates an item with `create<MenuItem>(args...)` and adds it.
    template <class... Args>
    MenuItem& addItem(Args&&... args) {
        return addItem(create<MenuItem>(std::forward<Args>(args)...));
    }

    bool hitTest(Vec2 world) const override;

protected:
    void touched(TouchPhase phase, const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 world) const;
    void choose(MenuItem* item);

    WeakPtr<MenuItem> chosen_;
};

} // namespace marlovex
