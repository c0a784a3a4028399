#pragma once
// Scenes by name. A scene is whatever its factory builds: code for now, content files later.
// Loading replaces every object that is not persistent and takes effect at the start of the
// next frame; a background load builds the scene, then waits for activation to be allowed.
// When loads are requested one after another, the latest request wins. A name that is not
// registered is logged and changes nothing.
//
// A scene that cannot be built (its file unreadable, its factory throwing) is reported one way:
// reportFailure logs it and keeps it in failures(), and whatever the factory staged is replaced
// by the failure screen, so the player reads what broke instead of a blank window.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tsim {

class Engine;
class SceneObject;

struct SceneFailure {
    std::string scene;
    std::vector<std::string> problems;  // each "file:line:column: message" where known
};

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

    explicit SceneManager(Engine& engine);
    ~SceneManager();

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

    // How a background load (LoadSceneAsync) of a scene that can be built in slices spreads
    // itself: a slice a frame, each until `timeUp` says so, so the screen that waits for it
    // keeps its frames. Unset (the desktop, the tools, the tests), such a scene builds whole in
    // the first frame after the request, as any other.
    void setBackgroundSlices(std::function<bool()> timeUp) { backgroundTimeUp_ = std::move(timeUp); }

    // Frame step 1.
    void applyPending();

    // Called by a factory whose scene cannot be built (or by the manager when one throws); outside
    // a factory (a tool building a level by hand) it is only logged and kept.
    void reportFailure(SceneFailure failure);
    const std::vector<SceneFailure>& failures() const { return failures_; }
    // Builds what is shown in place of a scene that failed; without one, the scene stays empty.
    using FailureScreen = std::function<void(Engine&, const SceneFailure&)>;
    void setFailureScreen(FailureScreen screen) { failureScreen_ = std::move(screen); }

private:
    friend class Engine;
    void discardStaged();  // the engine is going away
    // Runs a factory (or a slice of one) while a scene stages, turning a throw into a failure.
    template <class Build>
    auto guarded(const std::string& name, Build&& build) -> decltype(build());
    // Ends the staging of `name`: its objects, or the failure screen's when it failed.
    std::vector<std::unique_ptr<SceneObject>> finishStaging(const std::string& name);
    // Builds the background load's scene, or its next slice: true once it is whole (in staged_).
    bool buildInBackground(const std::string& name);
    void dropStaged();

    Engine& engine_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, SlicedFactory> slicedFactories_;
    Slices slicing_;  // the scene loadInSlices is building
    std::function<bool()> backgroundTimeUp_;
    Slices backgroundSlices_;  // the background load's scene, while it is built in slices
    std::string active_;
    std::string pendingSync_;
    std::shared_ptr<AsyncLoad> pendingAsync_;
    std::shared_ptr<AsyncLoad> supersededAsync_;  // dropped for a LoadScene; done if that loads its scene
    std::vector<std::unique_ptr<SceneObject>> staged_;
    std::vector<SceneFailure> failures_;
    bool building_ = false;       // a factory is running
    bool stagingFailed_ = false;  // and reported that its scene cannot be built
    FailureScreen failureScreen_;
};

// The static forms the behaviours use.
namespace SceneLoader {
void LoadScene(const std::string& name);
std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
const std::string& activeSceneName();
}  // namespace SceneLoader

}  // namespace tsim
