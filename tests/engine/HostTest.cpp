#include "engine/platform/Host.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marlovex {
namespace {

TEST(HostTest, DesktopKnowsTheThreeMethodsOnly) {
    struct Case {
        std::string_view className;
        std::string_view name;
        std::string_view signature;
        bool found;
    };
    // Class, name and signature must all match: pushServer is known as "()V" but not as "(I)V".
    const std::vector<Case> cases = {
        {kHostActivityClass, "settingAdview", "()V", true},     {kHostActivityClass, "removeAdview", "()V", true},
        {kHostActivityClass, "pushServer", "()V", true},        {kHostActivityClass, "pushServer", "(I)V", false},
        {kHostActivityClass, "showInterstitial", "()V", false}, {"org/other/Activity", "pushServer", "()V", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new host for each case makes the count of held classes start at 0.
        DesktopHost host;
        const auto method = host.findStaticMethod(test.className, test.name, test.signature);
        EXPECT_EQ(method.has_value(), test.found);
        EXPECT_EQ(host.heldClasses(), test.found ? 1 : 0);
    }
}

TEST(HostTest, CallsAreRecordedAndClassesReleased) {
    RecordingHost host;
    // The unknown method is not found, so it is neither called nor released, and leaves no trace
    // in the list.
    for (const char* name : {"removeAdview", "settingAdview", "pushServer", "missingMethod"}) {
        if (const auto method = host.findStaticMethod(kHostActivityClass, name, "()V")) {
            host.callStaticVoidMethod(*method);
            host.releaseClass(*method);
        }
    }
    EXPECT_EQ(host.takeCalls(), (std::vector<std::string>{"removeAdview", "settingAdview", "pushServer"}));
    EXPECT_TRUE(host.takeCalls().empty());
    EXPECT_EQ(host.heldClasses(), 0);
}

TEST(HostTest, ReleasingTwiceIsReportedAndHarmless) {
    DesktopHost host;
    ErrorRecorder errors;
    const auto method = host.findStaticMethod(kHostActivityClass, "pushServer", "()V");
    ASSERT_TRUE(method);
    host.releaseClass(*method);
    // The second release must not take the count to -1; it logs one error instead.
    host.releaseClass(*method);
    EXPECT_EQ(host.heldClasses(), 0);
    EXPECT_EQ(errors.take().size(), 1u);
}

} // namespace
} // namespace marlovex
