#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <type_traits>
#include <utility>

namespace tsim {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

template <class Build>
auto SceneManager::guarded(const std::string& name, Build&& build) -> decltype(build()) {
    building_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{building_};
    try {
        return build();
    } catch (const std::exception& e) {
        reportFailure({name, {std::string("failed to build: ") + e.what()}});
    } catch (...) {
        reportFailure({name, {"failed to build"}});
    }
    if constexpr (!std::is_void_v<decltype(build())>) return decltype(build()){true};  // a sliced build is over
}

void SceneManager::reportFailure(SceneFailure failure) {
    log::error("scene \"" + failure.scene + "\" cannot be built");
    // The same lines a content report logs, so a problem told both ways shows once.
    for (const std::string& problem : failure.problems) log::errorOnce(problem);
    if (building_) stagingFailed_ = true;
    failures_.push_back(std::move(failure));
}

std::vector<std::unique_ptr<SceneObject>> SceneManager::finishStaging(const std::string& name) {
    auto staged = engine_.endStaging();
    if (!std::exchange(stagingFailed_, false)) return staged;
    staged.clear();  // half a scene helps no one
    if (!failureScreen_) return staged;
    engine_.beginStaging(name);
    try {
        failureScreen_(engine_, failures_.back());
    } catch (const std::exception& e) {
        log::error(std::string("the failure screen cannot be built: ") + e.what());
    }
    return engine_.endStaging();
}

void SceneManager::registerScene(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
    slicedFactories_.erase(name);
}

void SceneManager::registerSlicedScene(const std::string& name, SlicedFactory factory) {
    factories_[name] = [factory](Engine& engine) {
        const Slices slices = factory(engine, [] { return false; });
        while (!slices()) {
        }
    };
    slicedFactories_[name] = std::move(factory);
}

bool SceneManager::loadInSlices(const std::string& name, const std::function<bool()>& timeUp) {
    auto sliced = slicedFactories_.find(name);
    if (sliced == slicedFactories_.end()) {
        loadNow(name);  // whole, or logged when there is no such scene
        return true;
    }
    const bool whole = guarded(name, [&] {
        if (!slicing_) {
            engine_.beginStaging(name);
            slicing_ = sliced->second(engine_, timeUp);
        }
        return slicing_();
    });
    if (!whole) return false;
    slicing_ = nullptr;
    engine_.replaceScene(name, finishStaging(name));
    active_ = name;
    return true;
}

bool SceneManager::hasScene(const std::string& name) const { return factories_.count(name) != 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!hasScene(name)) {
        log::error("LoadScene: there is no scene named \"" + name + "\"");
        return;
    }
    if (pendingAsync_) {
        supersededAsync_ = std::move(pendingAsync_);
        dropStaged();
    }
    pendingSync_ = name;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
    load->sceneName = name;
    if (!hasScene(name)) {
        log::error("LoadSceneAsync: there is no scene named \"" + name + "\"");
        return load;  // never progresses
    }
    pendingSync_.clear();
    supersededAsync_.reset();
    pendingAsync_ = load;
    dropStaged();
    return load;
}

void SceneManager::discardStaged() {
    pendingAsync_.reset();
    supersededAsync_.reset();
    dropStaged();
}

void SceneManager::dropStaged() {
    backgroundSlices_ = nullptr;  // it points into the objects: it goes first
    staged_.clear();
}

bool SceneManager::buildInBackground(const std::string& name) {
    const auto sliced = slicedFactories_.find(name);
    if (!backgroundTimeUp_ || sliced == slicedFactories_.end()) {
        engine_.beginStaging(name);
        guarded(name, [&] { factories_.at(name)(engine_); });
        staged_ = finishStaging(name);
        return true;
    }
    // The slices so far go back on the stage; between frames the live scene has it to itself.
    engine_.beginStaging(name, std::move(staged_));
    const bool whole = guarded(name, [&] {
        if (!backgroundSlices_) backgroundSlices_ = sliced->second(engine_, backgroundTimeUp_);
        return backgroundSlices_();
    });
    if (!whole) {
        staged_ = engine_.endStaging();
        return false;
    }
    backgroundSlices_ = nullptr;
    staged_ = finishStaging(name);
    return true;
}

bool SceneManager::loadNow(const std::string& name) {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        log::error("there is no scene named \"" + name + "\"");
        return false;
    }
    engine_.beginStaging(name);
    guarded(name, [&] { it->second(engine_); });
    engine_.replaceScene(name, finishStaging(name));
    active_ = name;
    return true;
}

void SceneManager::applyPending() {
    if (!pendingSync_.empty()) {
        const std::string name = std::exchange(pendingSync_, {});
        loadNow(name);
        if (supersededAsync_ && supersededAsync_->sceneName == name) {
            supersededAsync_->progress = 1.0f;
            supersededAsync_->isDone = true;
        }
        supersededAsync_.reset();
        return;
    }
    if (!pendingAsync_) return;
    AsyncLoad& load = *pendingAsync_;
    if (!load.built) {
        // Built on the main thread, whole or a slice a frame; activation may be held back.
        if (!buildInBackground(load.sceneName)) return;
        load.built = true;
        load.progress = 0.9f;
        return;
    }
    if (!load.allowSceneActivation) return;
    const auto keep = pendingAsync_;  // activation callbacks may start another load
    pendingAsync_.reset();
    auto staged = std::move(staged_);
    staged_.clear();
    engine_.replaceScene(load.sceneName, std::move(staged));
    active_ = load.sceneName;
    load.progress = 1.0f;
    load.isDone = true;
}

namespace SceneLoader {
void LoadScene(const std::string& name) { Engine::current().scenes().LoadScene(name); }
std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name) { return Engine::current().scenes().LoadSceneAsync(name); }
const std::string& activeSceneName() { return Engine::current().scenes().activeSceneName(); }
}  // namespace SceneLoader

}  // namespace tsim
