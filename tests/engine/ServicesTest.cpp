/*
 * Checks two sets of services, one that records what it is asked and one for the desktop. A test
 * builds the set as a local object, takes a bundle of pointers from it, acts through the bundle
 * and reads the results back. The recording bundle points at the set's own members, so the set has
 * to outlive it.
 */
#include "engine/platform/Services.h"
#include "engine/base/Files.h"

#include "ServicesFixture.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(ServicesTest, RecordingSetIsWiredToItsOwnPieces) {
    RecordingServices recording(1);
    const Services services = recording.services();
    EXPECT_EQ(services.clock, &recording.clock);
    EXPECT_EQ(services.random, &recording.random);
    EXPECT_EQ(services.audio, &recording.audio);
    EXPECT_EQ(services.host, &recording.host);
    EXPECT_EQ(services.browser, &recording.browser);

    // The roll made through the bundle has to give the 17 scripted on the owner, which shows that
    // both reach one generator.
    recording.random.script(0, 20, {17});
    EXPECT_EQ(services.random->roll(0, 20), 17);
    recording.clock.advance(1.0 / 60);
    EXPECT_GT(services.clock->milliseconds(), Clock::kFirstReading);
}

TEST(ServicesTest, EventsGatherWhatLeftTheGameAndStartAfresh) {
    const testing::TempDirectory assets;
    // Two of the three sounds asked for below are written, so res/chance.wav is expected among the
    // missing, though it still counts as played.
    assets.write("res/btn_01.wav", "RIFF");
    assets.write("res/backmusic.mp3", "ID3");
    setAssetRoot(assets.path.string());
    RecordingServices recording(1);
    const Services services = recording.services();

    services.audio->playMusic("res/backmusic.mp3", true);
    services.audio->playEffect("res/btn_01.wav");
    services.audio->playEffect("res/chance.wav");
    if (const auto method = services.host->findStaticMethod(kHostActivityClass, "pushServer", "()V"))
        services.host->callStaticVoidMethod(*method);
    services.browser->openUrl("market://details?id=org.marlovex.game");

    const ServiceEvents events = recording.takeEvents();
    EXPECT_EQ(events.sounds, (std::vector<std::string>{"res/btn_01.wav", "res/chance.wav"}));
    EXPECT_EQ(events.host, std::vector<std::string>{"pushServer"});
    EXPECT_EQ(events.urls, std::vector<std::string>{"market://details?id=org.marlovex.game"});
    EXPECT_EQ(events.missing, std::vector<std::string>{"res/chance.wav"});
    EXPECT_EQ(events.music, "res/backmusic.mp3");

    const ServiceEvents later = recording.takeEvents();
    EXPECT_TRUE(later.sounds.empty() && later.host.empty() && later.urls.empty() && later.missing.empty());
    EXPECT_EQ(later.music, "res/backmusic.mp3"); // still playing
    setAssetRoot("");
}

TEST(ServicesTest, DesktopSetIsComplete) {
    // SDL reads this variable when audio starts, so it is set before the services exist and, being
    // declared first, put back after they are gone.
    const testing::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    DesktopServices desktop;
    const Services services = desktop.services();
    EXPECT_TRUE(services.clock && services.random && services.audio && services.host && services.browser);
    EXPECT_NE(services.clock->milliseconds(), 0);
    EXPECT_FALSE(services.audio->isMusicPlaying());
}

} // namespace
} // namespace marlovex
