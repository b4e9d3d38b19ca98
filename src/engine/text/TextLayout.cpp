#include "engine/text/TextLayout.h"

#include <algorithm>

namespace marlovex {
namespace {

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// One line: the letters [first, end) and its width without the blanks that end it.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
};

class LineBreaker {
public:
    LineBreaker(const std::u32string& text, const std::vector<float>& advances, float boxWidth)
        : text_(text), advances_(advances), boxWidth_(boxWidth) {}

    std::vector<Line> run() {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] == U'\n') {
                close(i, i + 1);
                continue;
            }
            if (boxWidth_ > 0 && !isBlank(text_[i]) && i > start_ && penAfter(i) > boxWidth_)
                wrapBefore(i);
        }
        close(text_.size(), text_.size());
        return lines_;
    }

private:
    /// The pen position after letter `i` on the current line.
    float penAfter(std::size_t i) const {
        float pen = 0;
        for (std::size_t j = start_; j <= i; ++j)
            pen += advances_[j];
        return pen;
    }

    /// Starts a new line so that letter `i` fits: at the start of its word when the word began on this line after
    /// a blank, else right before the letter.
    void wrapBefore(std::size_t i) {
        std::size_t wordStart = i;
        while (wordStart > start_ && !isBlank(text_[wordStart - 1]) && text_[wordStart - 1] != U'\n')
            --wordStart;
        const std::size_t breakAt = wordStart > start_ ? wordStart : i;
        close(breakAt, breakAt);
    }

    /// Ends the current line at `end` (exclusive); the next one starts at `next`.
    void close(std::size_t end, std::size_t next) {
        Line line{start_, end, 0};
        std::size_t last = end;
        while (last > start_ && isBlank(text_[last - 1]))
            --last;
        for (std::size_t j = start_; j < last; ++j)
            line.width += advances_[j];
        lines_.push_back(line);
        start_ = next;
    }

    const std::u32string& text_;
    const std::vector<float>& advances_;
    float boxWidth_;
    std::size_t start_ = 0;
    std::vector<Line> lines_;
};

/// How far into `room` a run of `used` starts: at the start, in the middle or at the end of the room, as its
/// alignment says (both alignments run 0, 1, 2 from start to end).
template <class Alignment>
float startIn(float room, float used, Alignment alignment) {
    return (room - used) * static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout layOutText(const std::u32string& text, const TextMetrics& metrics, Size box, HAlign across, VAlign down) {
    std::vector<float> advances(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        advances[i] = text[i] == U'\n' ? 0 : metrics.advance(text[i]);

    const std::vector<Line> lines = LineBreaker(text, advances, box.width).run();
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    const float textHeight = metrics.lineHeight * static_cast<float>(lines.size());

    TextLayout layout;
    layout.lines = static_cast<int>(lines.size());
    layout.size = Size(box.width > 0 ? box.width : widest, box.height > 0 ? box.height : textHeight);
    layout.cells.resize(text.size());
    const float top = layout.size.height - startIn(layout.size.height, textHeight, down);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float pen = startIn(layout.size.width, line.width, across);
        const float bottom = top - metrics.lineHeight * static_cast<float>(n + 1);
        // A line's cells run on to the start of the next, so that the break that closed it has its place too.
        const std::size_t end = n + 1 < lines.size() ? lines[n + 1].first : text.size();
        for (std::size_t i = line.first; i < end; ++i) {
            layout.cells[i] = Rect(pen, bottom, advances[i], metrics.lineHeight);
            pen += advances[i];
        }
    }
    return layout;
}

} // namespace marlovex
