#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <utility>

namespace tsim {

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
    bool whole = false;
    try {
        if (!slicing_) {
            engine_.beginStaging(name);
            slicing_ = sliced->second(engine_, timeUp);
        }
        whole = slicing_();
    } catch (const std::exception& e) {
        log::error("scene \"" + name + "\" failed to build: " + e.what());
        whole = true;
    } catch (...) {
        log::error("scene \"" + name + "\" failed to build");
        whole = true;
    }
    if (!whole) return false;
    slicing_ = nullptr;
    engine_.replaceScene(name, engine_.endStaging());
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
        staged_.clear();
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
    staged_.clear();
    return load;
}

void SceneManager::discardStaged() {
    pendingAsync_.reset();
    supersededAsync_.reset();
    staged_.clear();
}

bool SceneManager::loadNow(const std::string& name) {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        log::error("there is no scene named \"" + name + "\"");
        return false;
    }
    engine_.beginStaging(name);
    try {
        it->second(engine_);
    } catch (const std::exception& e) {
        log::error("scene \"" + name + "\" failed to build: " + e.what());
    } catch (...) {
        log::error("scene \"" + name + "\" failed to build");
    }
    auto staged = engine_.endStaging();
    engine_.replaceScene(name, std::move(staged));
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
        // Built on the main thread in one slice; activation may be held back.
        engine_.beginStaging(load.sceneName);
        try {
            factories_.at(load.sceneName)(engine_);
        } catch (const std::exception& e) {
            log::error("scene \"" + load.sceneName + "\" failed to build: " + e.what());
        } catch (...) {
            log::error("scene \"" + load.sceneName + "\" failed to build");
        }
        staged_ = engine_.endStaging();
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
