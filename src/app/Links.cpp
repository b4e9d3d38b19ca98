#include "app/Links.h"

#include "app/SiteLinks.h"
#include "engine/base/Files.h"

#include <filesystem>
#include <string_view>

namespace marlovex {
namespace {

/// A page by its path on the site ("/qz/privacy.html"); the shipped copy has the same path among the assets.
std::string pageUrl(std::string_view path) {
    if (const std::string_view site = siteLinks::kSiteBase; !site.empty())
        return std::string(site) + std::string(path);
    const std::filesystem::path shipped = std::filesystem::absolute(assetPath(path.substr(1)));
    return "file://" + shipped.lexically_normal().string();
}

} // namespace

std::string privacyPageUrl() {
    return pageUrl("/qz/privacy.html");
}

std::string agreementPageUrl() {
    return pageUrl("/qz/agreement.html");
}

std::string storePageUrl() {
    return "market://details?id=" + std::string(siteLinks::kStoreId);
}

} // namespace marlovex
