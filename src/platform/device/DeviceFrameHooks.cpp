/*
 * Keeps one input-phase hook registered from construction to destruction, passing the engine's
 * frame count and unscaled time to the device services.
 */
#include "platform/device/DeviceFrameHooks.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"

namespace tsim {

DeviceFrameHooks::DeviceFrameHooks(Engine& engine)
    : engine_(engine), inputHook_(engine.addHook(FramePhase::Input, [&engine] {
          const TimeState& t = engine.time();
          Device::beginFrame(t.frameCount, t.unscaledTime);
      })) {}

DeviceFrameHooks::~DeviceFrameHooks() { engine_.removeHook(inputHook_); }

}  // namespace tsim
