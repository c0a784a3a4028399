/*
 * Checks which addresses the link service agrees to open and how the real handler is started.
 * RecordingLinks is used for the rules, as it only notes what was opened or refused, and XdgLinks
 * for the dealings with the environment and the child process. Tests that need other environment
 * variables change them through ScopedEnv, which must outlive the calls that depend on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/device/Device.h"
#include "platform/device/XdgLinks.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied before the change, because the
    // pointer from getenv may not survive it.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // Goes backwards so that a name set twice ends with its first value: from A to B to C, the
        // saved values A and B are put back as B, then A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class LinksTest : public ::testing::Test {
protected:
    void TearDown() override { Device::reset(); }
    test::TestWorld world;  // captures the log
};

TEST_F(LinksTest, OnlyTheApplicationsOwnPagesAreOpened) {
    auto& links = Device::install(std::make_unique<RecordingLinks>());
    const AppInfo& app = Device::appInfo();
    EXPECT_TRUE(links.open(app.storePageAddress()));
    EXPECT_TRUE(links.open(app.developerPageAddress()));
    // An address must match an allowed one exactly. The store page with an extra parameter and the
    // bare store page base are both refused, so neither a shared beginning nor a part is enough.
    for (const std::string& bad : std::vector<std::string>{"", "https://evil.example/", app.storePageAddress() + "&x=1", app.storePageBase,
                                  "; rm -rf ~", "file:///etc/passwd"})
        EXPECT_FALSE(links.open(bad)) << bad;
    EXPECT_EQ(links.opened, (std::vector<std::string>{app.storePageAddress(), app.developerPageAddress()}));
    EXPECT_EQ(links.refused.size(), 6u);
    EXPECT_EQ(world.warnings.size(), 6u);
}

TEST_F(LinksTest, TheAllowListFollowsNewAppInfo) {
    auto& links = Device::install(std::make_unique<RecordingLinks>());
    const std::string oldStore = Device::appInfo().storePageAddress();
    AppInfo other;
    other.identifier = "com.example.other";
    Device::setAppInfo(other);
    // The service was installed before the app info changed, so it must follow the new list and
    // drop the old address.
    EXPECT_FALSE(links.open(oldStore));
    EXPECT_TRUE(links.open("https://play.google.com/store/apps/details?id=com.example.other"));
}

TEST_F(LinksTest, WithoutADisplayNothingIsStarted) {
    ScopedEnv env;
    // Both variables have to go, since either one alone would point to a display.
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    auto& links = Device::install(std::make_unique<XdgLinks>());
    EXPECT_FALSE(links.open(Device::appInfo().storePageAddress()));
}

TEST_F(LinksTest, TheHandlerGetsTheAddressAsOneArgumentWithoutAShell) {
    // A stand-in xdg-open first on the path writes out the arguments it was given.
    const std::filesystem::path dir = std::filesystem::path(TSIM_BINARY_DIR) / ("links_test_" + std::to_string(getpid()));
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    std::filesystem::create_directories(dir);
    const std::filesystem::path out = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        // Puts brackets around each argument on its own line, so an address split in two would
        // show as two bracketed lines.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" << out.string() << "'\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);

    ScopedEnv env;
    env.set("DISPLAY", ":99");
    env.set("PATH", (dir.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")).c_str());
    // An address whose characters a shell would act on.
    AppInfo app;
    app.companyName = "A&B $(touch x); `y` 'z'";
    // The base goes into the address as it stands, while the company name is percent-encoded, so
    // it is the base that carries a raw $ and & to the handler.
    app.developerPageBase = "https://store.example/dev?q=$HOME&";
    Device::setAppInfo(app);
    auto& links = Device::install(std::make_unique<XdgLinks>());
    const std::string url = app.developerPageAddress();
    ASSERT_TRUE(links.open(url));
    // The handler is a separate process, and its output file may be missing or incomplete until it
    // has ended.
    links.waitForHandlers();

    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "[" + url + "]\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tsim
