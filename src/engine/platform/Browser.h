#pragma once

#include <string>
#include <vector>

// Web pages and the store page, opened outside the game: the consent screen's statements and the review link.

namespace marlovex {

class Browser {
public:
    virtual ~Browser() = default;
    /// Hands the address to the system; false, with an error line, when nothing could open it.
    virtual bool openUrl(const std::string& url) = 0;
};

/// The desktop's own browser, or whatever the system opens such addresses with.
class SdlBrowser : public Browser {
public:
    bool openUrl(const std::string& url) override;
};

/// Opens nothing and writes down every address, for tests and scripted play.
class RecordingBrowser : public Browser {
public:
    bool openUrl(const std::string& url) override;
    /// The addresses opened since the last call, in order.
    std::vector<std::string> takeUrls();

private:
    std::vector<std::string> urls;
};

} // namespace marlovex
