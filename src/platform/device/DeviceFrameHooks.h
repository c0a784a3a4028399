#pragma once
// Connects the device services to an engine's frame loop: at the start of each frame's input
// phase the ad network delivers its events and the toasts advance. (The back key is the UI event
// system's: see EventSystem.)
// Create it after the engine and let it go before the engine does.
namespace tsim {

class Engine;

class DeviceFrameHooks {
public:
    explicit DeviceFrameHooks(Engine& engine);
    ~DeviceFrameHooks();
    DeviceFrameHooks(const DeviceFrameHooks&) = delete;
    DeviceFrameHooks& operator=(const DeviceFrameHooks&) = delete;

private:
    Engine& engine_;
    int inputHook_;
};

}  // namespace tsim
