/*
 * Gives the content tests component types to name in JSON and two ways to feed the loader: prefab
 * files in a temporary folder, and a direct build from a string. The components register fields
 * and methods through describe, so the loader can reach them by name, and public members keep what
 * arrived for a test to read back. buildText parses the text, takes prefabs from a given folder
 * and returns a Built, which owns the detached objects and carries the error report. A test that
 * uses prefabs writes them into a TempContent first and passes its prefabDir.
 */
#pragma once
// Component types for the content tests (one of each field kind, references, bound calls)
// and a throwaway content folder on disk.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/BoundCall.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace tsim::contenttest {

enum class Weather { Clear, Rain, Fog };

// One field of every plain kind.
class ContentGauge : public Behaviour {
    TSIM_TYPE(ContentGauge, Behaviour)
public:
    static void describe(TypeInfo& t) {
        // Order matters to the error tests: the message for an unknown field is expected to list
        // "enabled, on, count, speed", so a new field goes after speed.
        t.field("on", &ContentGauge::on);
        t.field("count", &ContentGauge::count);
        t.field("speed", &ContentGauge::speed);
        t.field("label", &ContentGauge::label);
        t.field("tint", &ContentGauge::tint);
        t.field("size", &ContentGauge::size);
        t.field("offset", &ContentGauge::offset);
        t.field("turn", &ContentGauge::turn);
        t.enumField("weather", &ContentGauge::weather, {"Clear", "Rain", "Fog"});
        t.field("stops", &ContentGauge::stops);
        t.field("names", &ContentGauge::names);
        t.field("points", &ContentGauge::points);
        t.field("grid", &ContentGauge::grid);
    }
    void Awake() override {
        countAtAwake = count;
        ++awakenings;
    }
    // Shared by all gauges and not reset here, so a test that counts wakes has to compare with a
    // value it took or set beforehand.
    static inline int awakenings = 0;

    bool on = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Color tint;
    Vec2 size{0, 0};
    Vec3 offset{0, 0, 0};
    Quat turn{1, 0, 0, 0};
    Weather weather = Weather::Clear;
    std::vector<int> stops;
    std::vector<std::string> names;
    std::vector<Vec3> points;
    std::vector<std::vector<int>> grid;
    int countAtAwake = -1;  // what Awake saw: fields are set before objects wake
};

// Bindable methods of every argument kind; each call is noted.
class ContentReceiver : public Behaviour {
    TSIM_TYPE(ContentReceiver, Behaviour)
public:
    static void describe(TypeInfo& t) {
        // The message for an unknown method is expected to begin its list with Ping, SetCount, so
        // these two stay first and in this order.
        t.method("Ping", &ContentReceiver::Ping);
        t.method("SetCount", &ContentReceiver::SetCount);
        t.method("SetSpeed", &ContentReceiver::SetSpeed);
        t.method("SetLabel", &ContentReceiver::SetLabel);
        t.method("SetFlag", &ContentReceiver::SetFlag);
    }
    void Ping() { calls.push_back("Ping()"); }
    void SetCount(int v) { calls.push_back("SetCount(" + std::to_string(v) + ")"); }
    // std::to_string writes a float with six decimals, so 0.5 is noted as SetSpeed(0.500000).
    void SetSpeed(float v) { calls.push_back("SetSpeed(" + std::to_string(v) + ")"); }
    void SetLabel(std::string v) { calls.push_back("SetLabel(" + v + ")"); }
    void SetFlag(bool v) { calls.push_back(std::string("SetFlag(") + (v ? "true" : "false") + ")"); }

    std::vector<std::string> calls;
};

// References to objects and components, alone and in arrays.
class ContentLinker : public Behaviour {
    TSIM_TYPE(ContentLinker, Behaviour)
public:
    static void describe(TypeInfo& t) {
        t.field("target", &ContentLinker::target);
        t.field("gauge", &ContentLinker::gauge);
        t.field("pivot", &ContentLinker::pivot);
        t.field("anyBehaviour", &ContentLinker::anyBehaviour);
        t.field("stations", &ContentLinker::stations);
        t.field("gauges", &ContentLinker::gauges);
    }
    Ref<SceneObject> target;
    Ref<ContentGauge> gauge;
    Ref<Transform> pivot;
    Ref<Behaviour> anyBehaviour;
    std::vector<Ref<SceneObject>> stations;
    std::vector<Ref<ContentGauge>> gauges;
};

// Bindings, as a button or a slider holds them.
class ContentPanel : public Behaviour {
    TSIM_TYPE(ContentPanel, Behaviour)
public:
    static void describe(TypeInfo& t) {
        t.field("onClick", &ContentPanel::onClick);
        t.field("onChange", &ContentPanel::onChange);
    }
    std::vector<BoundCall> onClick;
    BoundCall onChange;
};

// A type that cannot be added by name.
class ContentAbstract : public Behaviour {
    TSIM_TYPE(ContentAbstract, Behaviour)
public:
    static void describe(TypeInfo&) {}
    // The pure virtual makes the class impossible to construct, while the registration below still
    // makes its name known. A scene that names it is thus told that it is an abstract base type,
    // not that the type is unknown.
    virtual void mustOverride() = 0;
};

TSIM_REGISTER(ContentGauge);
TSIM_REGISTER(ContentReceiver);
TSIM_REGISTER(ContentLinker);
TSIM_REGISTER(ContentPanel);
TSIM_REGISTER(ContentAbstract);

// A content folder of its own under the system's temporary folder, removed afterwards.
class TempContent {
public:
    TempContent() {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at the same time and the counter
        // separates instances within one, so process 4711 gets tsim-content-4711-0, then
        // tsim-content-4711-1.
        dir_ = std::filesystem::temp_directory_path() /
               ("tsim-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_ / "scenes");
        std::filesystem::create_directories(dir_ / "prefabs");
    }
    ~TempContent() {
        // The error_code overload reports a failed removal in ec instead of throwing from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would share the folder, and the first of the two destroyed would delete it under the
    // other.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    std::string dir() const { return dir_.string(); }
    std::string prefabDir() const { return (dir_ / "prefabs").string(); }
    std::string path(const std::string& relative) const { return (dir_ / relative).string(); }
    // Writes a file (relative to the folder) and returns its path.
    std::string write(const std::string& relative, const std::string& text) const {
        const auto p = dir_ / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned. An existing file is replaced.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    void remove(const std::string& relative) const { std::filesystem::remove(dir_ / relative); }

private:
    std::filesystem::path dir_;
};

// Objects built from a text without ever waking, as validate builds them.
struct Built {
    bool parsed = false;  // the text was valid JSON
    ContentReport report;
    // Owned here: pointers from named and component last only as long as this Built keeps the
    // objects.
    std::vector<std::unique_ptr<SceneObject>> objects;

    SceneObject* named(const std::string& name) const {
        for (const auto& o : objects)
            if (o->name() == name) return o.get();
        return nullptr;
    }
    template <class T>
    T* component(const std::string& objectName) const {
        SceneObject* o = named(objectName);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

inline Built buildText(Engine& engine, const std::string& text, const std::string& prefabDir = "",
                       const std::string& file = "test.json") {
    Built built;
    auto doc = JsonDocument::fromText(file, text, built.report);
    // Text that does not parse stops here with parsed false, no objects and the reason in the
    // report.
    if (!doc) return built;
    built.parsed = true;
    PrefabLibrary prefabs(prefabDir);
    // Errors met while building go into the same report and leave parsed true, so a test has to
    // look at both.
    built.objects = engine.buildDetached([&] { ContentLoader(engine, prefabs, built.report).buildScene(*doc); });
    return built;
}

}  // namespace tsim::contenttest
