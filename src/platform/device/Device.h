#pragma once
// The one place the game reaches the device's services. Each has a default (the real one for this
// target); apps and tests install others. Single-threaded, like the rest of the game.
//
//   Device::clock().now().weekdayName()
//   Device::links().open(Device::appInfo().storePageAddress())
//   auto& clock = Device::install(std::make_unique<ManualClock>());   // a test
//
// Tests that install services call Device::reset() when they end.
#include <memory>
#include <string>

#include "platform/device/AdNetworkClient.h"
#include "platform/device/AppInfo.h"
#include "platform/device/Clock.h"
#include "platform/device/Links.h"
#include "platform/device/Network.h"
#include "platform/device/Quit.h"
#include "platform/device/ScreenSleep.h"
#include "platform/device/Share.h"
#include "platform/device/Toast.h"

namespace tsim {

class HouseAdNetwork;

class Device {
public:
    static Clock& clock();
    static Network& network();
    static Links& links();
    static Share& share();
    static Toast& toast();
    static Quit& quit();
    static ScreenSleep& screenSleep();
    // The house-ad network built from appInfo().ads unless another client was installed.
    static AdNetworkClient& ads();
    // The installed client when it is the house-ad network (the UI draws its panel), else null.
    static HouseAdNetwork* houseAds();
    static const AppInfo& appInfo();

    // Installs a service and returns it as its own type. The links allow-list always follows
    // appInfo(); a default ad network is rebuilt from new app info.
    template <class T>
    static T& install(std::unique_ptr<T> service) {
        T& ref = *service;
        replace(std::move(service));
        return ref;
    }
    static void setAppInfo(AppInfo info);
    // Reads the settings file into appInfo(), logging each problem as a warning and saying so
    // once in a toast. False when there were problems (the defaults then stand in for what was wrong).
    static bool loadSettings(const std::string& path);

    // Back to the defaults for every service and the built-in app info.
    static void reset();

    // Once per frame, from the input phase (see DeviceFrameHooks).
    static void beginFrame(uint64_t frameNumber, double unscaledTime);

private:
    static void replace(std::unique_ptr<Clock> s);
    static void replace(std::unique_ptr<Network> s);
    static void replace(std::unique_ptr<Links> s);
    static void replace(std::unique_ptr<Share> s);
    static void replace(std::unique_ptr<AdNetworkClient> s);
};

}  // namespace tsim
