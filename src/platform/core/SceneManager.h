#pragma once
// Scenes by name. A scene is whatever its factory builds: code for now, content files later.
// Loading replaces every object that is not persistent and takes effect at the start of the
// next frame; a background load builds the scene, then waits for activation to be allowed.
// When loads are requested one after another, the latest request wins. A name that is not
// registered is logged and changes nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tsim {

class Engine;
class SceneObject;

struct AsyncLoad {
    std::string sceneName;
    float progress = 0;                // 0.9 once built and held back, 1 once active
    bool allowSceneActivation = true;
    bool isDone = false;
    bool built = false;
};

class SceneManager {
public:
    using Factory = std::function<void(Engine&)>;
    // A scene that can also be built a little at a time: the factory returns a step that builds
    // the next part (as much as it can before its `timeUp` says so) and is true once the scene
    // is whole.
    using Slices = std::function<bool()>;
    using SlicedFactory = std::function<Slices(Engine&, std::function<bool()> timeUp)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void registerScene(const std::string& name, Factory factory);
    // Registered so, the scene builds whole as any other, and in slices for loadInSlices.
    void registerSlicedScene(const std::string& name, SlicedFactory factory);
    bool hasScene(const std::string& name) const;

    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    const std::string& activeSceneName() const { return active_; }

    // Builds and activates a scene at once (tools and tests; the game uses LoadScene).
    bool loadNow(const std::string& name);
    // The same a slice per call, for a start spread over several tasks (the browser's): true
    // once the scene is built and active. Nothing else may create objects or run a frame until
    // then. A scene registered whole builds in the first call.
    bool loadInSlices(const std::string& name, const std::function<bool()>& timeUp);

    // Frame step 1.
    void applyPending();

private:
    friend class Engine;
    void discardStaged();  // the engine is going away

    Engine& engine_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, SlicedFactory> slicedFactories_;
    Slices slicing_;  // the scene loadInSlices is building
    std::string active_;
    std::string pendingSync_;
    std::shared_ptr<AsyncLoad> pendingAsync_;
    std::shared_ptr<AsyncLoad> supersededAsync_;  // dropped for a LoadScene; done if that loads its scene
    std::vector<std::unique_ptr<SceneObject>> staged_;
};

// The static forms the behaviours use.
namespace SceneLoader {
void LoadScene(const std::string& name);
std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
const std::string& activeSceneName();
}  // namespace SceneLoader

}  // namespace tsim
