#pragma once

#include <string>

// The addresses that the consent screen and the settings open outside the game.

namespace marlovex {

/// The full privacy statement: on the maker's site when the build names one, else the page shipped with the game.
std::string privacyPageUrl();
/// The full agreement on the marketing use of personal data, in the same place.
std::string agreementPageUrl();
/// The game's page in the store app, where a review is left.
std::string storePageUrl();

} // namespace marlovex
