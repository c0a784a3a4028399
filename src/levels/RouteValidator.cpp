#include "levels/RouteValidator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <tuple>

#include "levels/HomeBackdrop.h"
#include "levels/LevelBuilder.h"
#include "levels/LevelScenes.h"
#include "levels/RouteReader.h"
#include "platform/content/Content.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"
#include "platform/media/Materials.h"
#include "rules/RouteTable.h"

namespace tsim {

namespace {

// Objects the behaviours look up by name in a level.
constexpr const char* kNamedObjects[] = {"AllScripts", "Train",   "Engine_New", "LBtn",          "RBtn",
                                         "HornBtn",    "WiperBtn", "CameraBtn", "TrainEndPoint", "ObservationLbl"};

// A minimum size for one array field; type is compared by exact name, so derived types are not
// covered.
struct ArrayNeed {
    const char* type;
    const char* field;
    size_t atLeast;
};
constexpr ArrayNeed kArrays[] = {{"GamePlayManager", "signalSprite", 3}, {"GeneralFunctions", "popupBG", 6},
                                 {"GeneralFunctions", "variousTrainCamera", 3}, {"Train_Coach_CHECK", "Coach_Obj", 8},
                                 {"Train_Coach_CHECK", "Coach_POS_Obj", 8}};
// Companions of a follower's path: each may be empty, but one with entries must be at least as
// long as path.
constexpr const char* kFollowerArrays[] = {"firstRightPath", "firstLeftPath",  "secondRightPath", "secondLeftPath",
                                           "thirdLeftPath",  "thirdRightPath", "fourthRightPath"};

// Line and column stay at their defaults, since these problems concern built objects or
// whole-route facts rather than a spot in the file.
void fail(ContentReport& report, const std::string& file, const std::string& field, const std::string& message) {
    ContentError e;
    e.file = file;
    e.field = field;
    e.message = message;
    report.add(std::move(e));
}

const FieldInfo* fieldOf(const Component& c, const char* name) { return c.typeInfo().findField(name); }

// A field whose type has no size function counts as 0 entries, so it fails a minimum-size check
// instead of crashing it.
size_t arraySize(Component& c, const FieldInfo& f) { return f.type->size ? f.type->size(f.address(c)) : 0; }

// Entries of a reference array that point at nothing.
size_t emptyEntries(Component& c, const FieldInfo& f) {
    // Only object and component references can point at nothing; arrays of other elements count as
    // having no empty entries.
    if (!f.type->element || !f.type->element->getRef) return 0;
    const FieldKind kind = f.type->element->kind;
    if (kind != FieldKind::ObjectRef && kind != FieldKind::ComponentRef) return 0;
    size_t empty = 0;
    void* array = f.address(c);
    for (size_t i = 0; i < f.type->size(array); ++i)
        if (!f.type->element->getRef(f.type->at(array, i))) ++empty;
    return empty;
}

void checkBuilt(const std::vector<std::unique_ptr<SceneObject>>& objects, const Route& route, const std::string& file,
                ContentReport& report) {
    std::set<std::string> names;
    for (const auto& o : objects) names.insert(o->name());
    for (const char* name : kNamedObjects)
        if (!names.count(name)) fail(report, file, name, "the level has no object named \"" + std::string(name) + "\"");

    for (const auto& o : objects)
        for (const auto& c : o->components()) {
            const TypeInfo& type = c->typeInfo();
            for (const ArrayNeed& need : kArrays) {
                if (type.name() != need.type) continue;
                if (const FieldInfo* f = fieldOf(*c, need.field); f && arraySize(*c, *f) < need.atLeast)
                    fail(report, file, std::string(need.type) + "." + need.field,
                         "holds " + std::to_string(arraySize(*c, *f)) + " entries; at least " + std::to_string(need.atLeast) + " are used");
            }
            // An exact match, unlike the minimums above: a route with 5 stations needs 6 cameras.
            if (type.name() == "GamePlayManager")
                if (const FieldInfo* f = fieldOf(*c, "cameraObject"); f && arraySize(*c, *f) != route.stations.size() + 1)
                    fail(report, file, "GamePlayManager.cameraObject", "needs one camera more than the level has stops");
            // isA also accepts types derived from RouteFollower. A missing path field is treated
            // as length 0 and reported like an empty one.
            if (type.isA("RouteFollower")) {
                const FieldInfo* path = fieldOf(*c, "path");
                const size_t length = path ? arraySize(*c, *path) : 0;
                if (length == 0) fail(report, file, o->name() + "/" + type.name() + ".path", "a follower needs waypoints");
                for (const char* name : kFollowerArrays) {
                    const FieldInfo* f = fieldOf(*c, name);
                    if (!f) continue;
                    const size_t n = arraySize(*c, *f);
                    // With a path of 40 waypoints, a companion of 38 is reported, while one of 0
                    // or 45 passes.
                    if (n != 0 && n < length)
                        fail(report, file, o->name() + "/" + type.name() + "." + name,
                             "is shorter than path (" + std::to_string(n) + " < " + std::to_string(length) + ")");
                }
            }
            // popupBG may hold empty entries, though its size is still checked through kArrays.
            for (const FieldInfo* f : type.fields())
                if (f->type->kind == FieldKind::Array && emptyEntries(*c, *f) > 0 &&
                    !(type.name() == "GeneralFunctions" && f->name == "popupBG"))
                    fail(report, file, o->name() + "/" + type.name() + "." + f->name,
                         std::to_string(emptyEntries(*c, *f)) + " entries point at nothing");
        }
}

// The level matches what the menus announce for it (the route table of the level outcome).
void checkRouteTable(const Route& route, const std::string& file, ContentReport& report) {
    // A level without a row in the table has nothing announced, so there is nothing to compare.
    const rules::RouteDetails* row = rules::routeDetails(route.level);
    if (!row) return;
    auto expect = [&](const char* field, int has, int announced, const char* what) {
        if (has != announced)
            fail(report, file, field, "the menus announce " + std::to_string(announced) + " " + what + " for level " +
                                          std::to_string(route.level) + "; the route has " + std::to_string(has));
    };
    expect("stations", static_cast<int>(route.stations.size()), row->stops, "stops");
    expect("signals", static_cast<int>(route.signals.size()), row->signals, "signals");
    // The table holds one figure for both kinds, so 2 horn stretches and 1 wiper stretch must
    // match an announced 3.
    expect("horn", static_cast<int>(route.horn.size() + route.wiper.size()), row->hornWiper, "horn and wiper points");
    if (route.startStation != row->from)
        fail(report, file, "start.station", "the menus announce a drive from \"" + std::string(row->from) + "\"");
    // back() on an empty vector is undefined, hence the test for empty first.
    if (!route.stations.empty() && route.stations.back().name != row->to)
        fail(report, file, "stations", "the menus announce a drive to \"" + std::string(row->to) + "\", the last station");
}

// "stations[3].km" as a JSON pointer: "/stations/3/km".
std::string pointerOf(const std::string& field) {
    std::string pointer = "/";
    for (const char c : field) {
        if (c == '.' || c == '[') {
            if (pointer.back() != '/') pointer += '/';
        } else if (c != ']') {
            pointer += c;
        }
    }
    return pointer;
}

// The checks of a route's meaning name a field by its path; the line and column of that field in
// its file are added, so an editor can jump to it.
void placeByField(std::vector<ContentError>& errors) {
    std::map<std::string, std::shared_ptr<const JsonDocument>> documents;
    for (ContentError& e : errors) {
        if (e.line > 0 || e.field.empty() || e.file.empty()) continue;
        auto [it, added] = documents.try_emplace(e.file);
        if (added) {
            ContentReport ignored;
            it->second = JsonDocument::fromFile(e.file, ignored);
        }
        if (!it->second) continue;
        const LineColumn at = it->second->positionOf(pointerOf(e.field));
        e.line = at.line;
        e.column = at.column;
    }
}

}  // namespace

int RouteValidator::run(std::ostream& out, std::ostream& err) {
    const std::string previous = contentDirectory();
    setContentDirectory(directory_);
    const ContentReport media = LevelScenes::loadMedia();
    for (const ContentError& e : media.errors()) report_.add(e);

    // The levels' materials are loaded now, so their names are checked with the sounds'.
    ReferenceNames names = ReferenceNames::ofTheGame();
    names.material = [](const std::string& name) { return Materials::has(name); };

    Engine engine;  // nothing built here ever wakes
    PrefabLibrary prefabs(directory_ + "/prefabs");
    int levels = 0, objects = 0;
    for (int level = 0; level < LevelScenes::kLevelCount; ++level) {
        const std::string path = LevelScenes::routeFile(level);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            // The menus offer every level: one without its route could not be played.
            fail(report_, path, "", "there is no route file for level " + std::to_string(level));
            continue;
        }
        ++levels;
        auto route = RouteReader::readFile(path, report_);
        if (!route) continue;
        if (route->level != level) fail(report_, path, "level", "the file of level " + std::to_string(level) + " says level " + std::to_string(route->level));
        checkRouteTable(*route, path, report_);
        const JsonDocument scene(path + " (built)", LevelBuilder::build(*route, report_, path), "");
        auto built = engine.buildDetached([&] {
            ContentLoader loader(engine, prefabs, report_);
            loader.setReferenceNames(names);
            loader.buildScene(scene);
            objects += loader.objectCount();
        });
        checkBuilt(built, *route, path, report_);
    }
    // The home screen's backdrop, when there is one, built as the home scene builds it.
    std::error_code ec;
    if (std::filesystem::exists(HomeBackdrop::routeFile(), ec))
        engine.buildDetached([&] {
            const ContentReport built = HomeBackdrop::buildInto(engine);  // kept whole while its errors are read
            for (const ContentError& e : built.errors()) report_.add(e);
        });
    setContentDirectory(previous);

    if (report_.ok()) {
        out << "routes OK: " << levels << " level" << (levels == 1 ? "" : "s") << ", " << objects << " objects built from "
            << directory_ << "/routes\n";
        return 0;
    }
    std::vector<ContentError> errors = report_.errors();
    placeByField(errors);
    std::stable_sort(errors.begin(), errors.end(), [](const ContentError& a, const ContentError& b) {
        return std::tie(a.file, a.line, a.column) < std::tie(b.file, b.line, b.column);
    });
    for (const ContentError& e : errors) err << e.toString() << "\n";
    err << errors.size() << " problem" << (errors.size() == 1 ? "" : "s") << " in the routes\n";
    return 1;
}

}  // namespace tsim
