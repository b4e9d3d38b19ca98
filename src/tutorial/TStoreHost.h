#pragma once

// What the tutorial's store needs of the tutorial: the guide's gates on the colour filter and on buying, and where
// the herbs bought go. The store finds it among its ancestors.

namespace marlovex {

class TStoreHost {
public:
    virtual ~TStoreHost() = default;

    /// The green colour button was pressed: true, and the guide moves on, only at the step that asks for it.
    virtual bool mixTag() = 0;
    /// The buy popup opened (true: the arrow points at its confirm button) or closed (false: back to the rows).
    virtual void buy_message(bool open) = 0;
    /// A herb bought: it goes into the tutorial's pharmacy.
    virtual void herbRestting(int herb) = 0;
    /// Both herbs of the lesson are bought.
    virtual void mix_message() = 0;
    /// After the first purchase: true when herb 3 came first, false when herb 71 did. The guide's later
    /// highlights over the pharmacy's herbs follow it.
    virtual void setHerb3First(bool first) = 0;
};

} // namespace marlovex
