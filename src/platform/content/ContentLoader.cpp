#include "platform/content/ContentLoader.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/content/ContentReport.h"
#include "platform/content/FieldValueReader.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PendingReference.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/content/PrefabTemplate.h"
#include "platform/core/BoundCall.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace tsim {

using nlohmann::json;

// One file being built: a scene, or one instance of a prefab. Ids are local to it.
struct ContentLoader::Scope {
    struct Entry {
        SceneObject* object;
        ErrorPlace place;
        // True whenever the "parent" key is present, even if its value is null or of the wrong
        // type. buildPrefabFile() relies on this to complain about a missing parent only when
        // nothing was written there.
        bool hasParent;
    };
    struct PendingParent {
        SceneObject* child;
        // Points into the parsed document, so the document must stay alive and unchanged until
        // link() has run.
        const json* id;
        size_t entry;  // the child's entry: the place of its "parent" is worked out from it
    };
    struct Id {
        SceneObject* object;
        // Where the id was first used, kept so that a later duplicate can be reported with the
        // position of the first.
        std::string pointer;
    };

    Scope(const JsonDocument* d, std::vector<std::string> chain) : doc(d), prefabChain(std::move(chain)) {}

    const JsonDocument* doc;
    std::vector<std::string> prefabChain;  // the prefabs being built around this file, this one last
    bool isPrefab() const { return !prefabChain.empty(); }

    std::unordered_map<std::string, Id> ids;
    std::set<std::string> brokenIds;  // objects left out (their prefab failed): already reported
    std::vector<Entry> entries;       // top-level objects of the file, in order
    std::vector<PendingParent> parents;
    std::vector<PendingReference> references;
    // Where each component read from this file stands in its object's "components", and its "fields".
    struct Listed {
        size_t index;
        const json* fields;
    };
    std::unordered_map<const Component*, Listed> componentIndex;
};

namespace {

// Keeps empty parts: "a//b" gives "a", "", "b", and an empty text gives one empty part. The result
// therefore has at least one element, which lets callers use parts[0] and parts.back() unchecked.
// At the last part end is npos, and the oversized count makes substr take the rest of the text.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// For error messages: names at most 16 fields. A type with 17 shows the first 16 and then ", ...",
// while one with exactly 16 is listed in full.
std::string fieldNames(const TypeInfo& type) {
    std::string out;
    const auto fields = type.fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i == 16) return out + ", ...";
        out += (i ? ", " : "") + fields[i]->name;
    }
    return out.empty() ? "no fields" : out;
}

// With the chain A, B and the last name A this gives "A -> B -> A", which is how a cycle is shown
// to the content's author.
std::string chainText(const std::vector<std::string>& chain, const std::string& last) {
    std::string out;
    for (const std::string& name : chain) out += name + " -> ";
    return out + last;
}

// Whether a component's "fields" give a value (not null) at "Type.field" or "Type.field[2]".
bool givesValue(const json* fields, const std::string& label) {
    if (!fields || !fields->is_object()) return false;
    const size_t dot = label.find('.'), bracket = label.find('[');
    const std::string name = label.substr(dot + 1, bracket == std::string::npos ? std::string::npos : bracket - dot - 1);
    const json* v = memberOf(*fields, name.c_str());
    for (size_t at = bracket; v && at != std::string::npos; at = label.find('[', at + 1)) {
        const size_t i = std::stoul(label.substr(at + 1));
        v = v->is_array() && i < v->size() ? &(*v)[i] : nullptr;
    }
    return v && !v->is_null();
}

// A line of 0 means the position is not known; the JSON pointer is then shown instead of
// line:column.
std::string positionText(const JsonDocument& doc, const std::string& pointer) {
    const LineColumn at = doc.positionOf(pointer);
    return at.line ? std::to_string(at.line) + ":" + std::to_string(at.column) : pointer;
}

}  // namespace

ContentLoader::ContentLoader(Engine& engine, PrefabLibrary& prefabs, ContentReport& report)
    : engine_(engine), prefabs_(prefabs), report_(report) {}

ContentLoader::~ContentLoader() = default;

// Unknown keys are reported but do not stop the reading: the callers here ignore the result and go
// on with the keys they know. A misspelt "pos" in a transform gives: unknown key "pos" in a
// transform (position, rotation, scale). The place is worked out only once there is something to
// report.
bool ContentLoader::checkKeys(const json& object, std::initializer_list<std::string_view> allowed, PlaceRef place,
                              const char* what) {
    bool ok = true;
    for (const auto& item : object.items()) {
        const std::string& k = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](std::string_view a) { return k == a; })) {
            std::string list;
            for (std::string_view a : allowed) list += std::string(list.empty() ? "" : ", ") + std::string(a);
            report_.add(place().key(k), "unknown key \"" + k + "\" in " + what + " (" + list + ")");
            ok = false;
        }
    }
    return ok;
}

// ---- the first pass: objects, components, plain values ------------------------------------

void ContentLoader::buildScene(const JsonDocument& doc) {
    Scope scope(&doc, {});
    buildObjects(scope, doc.root(), ErrorPlace(&doc));
    link(scope);
    checkReferences(scope);
}

bool ContentLoader::buildSceneSome(const JsonDocument& doc, const std::function<bool()>& timeUp) {
    const ErrorPlace place(&doc);
    if (!slices_) {
        slices_ = std::make_unique<Scope>(&doc, std::vector<std::string>{});
        sliceObjects_ = objectList(*slices_, doc.root(), place);
        sliceNext_ = 0;
    }
    const ErrorPlace objectsPlace = place.key("objects");
    while (sliceObjects_ && sliceNext_ < sliceObjects_->size()) {
        buildObject(*slices_, (*sliceObjects_)[sliceNext_], objectsPlace.index(sliceNext_));
        ++sliceNext_;
        if (timeUp()) return false;
    }
    link(*slices_);
    checkReferences(*slices_);
    slices_.reset();
    sliceObjects_ = nullptr;
    return true;
}

// No entry asked for this prefab, so errors about the name itself carry an empty place; errors
// inside the file have places of their own.
SceneObject* ContentLoader::buildPrefab(const std::string& name) { return buildPrefabTree(name, ErrorPlace{}, {}); }

void ContentLoader::buildObjects(Scope& scope, const json& root, const ErrorPlace& place) {
    const json* objects = objectList(scope, root, place);
    if (!objects) return;
    const ErrorPlace objectsPlace = place.key("objects");
    for (size_t i = 0; i < objects->size(); ++i) buildObject(scope, (*objects)[i], objectsPlace.index(i));
}

// The file's "objects", room made for them in the scope; null (reported) when there is no such list.
const json* ContentLoader::objectList(Scope& scope, const json& root, const ErrorPlace& place) {
    if (!root.is_object()) {
        report_.add(place, "a content file is a JSON object with an \"objects\" array, found " +
                               FieldValueReader::describe(root));
        return nullptr;
    }
    checkKeys(root, {"objects"}, place, "a content file");
    const json* objects = memberOf(root, "objects");
    if (!objects) {
        report_.add(place, "missing \"objects\": the list of the file's objects");
        return nullptr;
    }
    if (!objects->is_array()) {
        report_.add(place.key("objects"), "wrong value type: expected an array of objects, found " +
                                              FieldValueReader::describe(*objects));
        return nullptr;
    }
    scope.entries.reserve(scope.entries.size() + objects->size());
    scope.ids.reserve(scope.ids.size() + objects->size());
    scope.parents.reserve(scope.parents.size() + objects->size());
    return objects;
}

// Builds one element of "objects" and returns null when it is not an object or its prefab could
// not be built. A bad id or name is reported, but the object is still made; without a valid id it
// simply cannot be referred to.
SceneObject* ContentLoader::buildObject(Scope& scope, const json& entry, ErrorPlace place) {
    if (!entry.is_object()) {
        report_.add(place, "wrong value type: expected an object entry { \"id\": ..., \"name\": ... }, found " +
                               FieldValueReader::describe(entry));
        return nullptr;
    }
    // Stays empty when the id is absent or refused, which registerId() takes as "nothing to
    // register". The slash is forbidden because lookup() splits on it to walk from an object to
    // its children.
    std::string id;
    if (const json* idValue = memberOf(entry, "id")) {
        if (!idValue->is_string())
            report_.add(place.key("id").withField("id"),
                        "wrong value type: expected an id (a string), found " + FieldValueReader::describe(*idValue));
        else if (idValue->get_ref<const std::string&>().empty() ||
                 idValue->get_ref<const std::string&>().find('/') != std::string::npos)
            report_.add(place.key("id").withField("id"), "an id is a non-empty string without \"/\"");
        else
            id = idValue->get<std::string>();
    }
    // The id serves as the name unless a valid "name" replaces it.
    std::string name = id;
    if (const json* nameValue = memberOf(entry, "name")) {
        if (nameValue->is_string())
            name = nameValue->get<std::string>();
        else
            report_.add(place.key("name").withField("name"), "wrong value type: expected a string, found " +
                                                                 FieldValueReader::describe(*nameValue));
    }
    // Filled in before anything further is read, so that places derived from this one also tell
    // which object they belong to.
    place.objectId = id;
    place.objectName = name;

    if (memberOf(entry, "prefab")) return buildInstance(scope, entry, place, id);

    checkKeys(entry, {"id", "name", "active", "parent", "transform", "components"}, place, "an object");
    SceneObject* object = engine_.createObject(name);
    ++objectCount_;
    registerId(scope, id, object, place);
    if (const json* active = memberOf(entry, "active")) {
        if (active->is_boolean())
            object->SetActive(active->get<bool>());
        else
            report_.add(place.key("active").withField("active"),
                        "wrong value type: expected true or false, found " + FieldValueReader::describe(*active));
    }
    if (const json* transform = memberOf(entry, "transform"))
        readTransform(scope, object->transform(), *transform, PlaceRef::of([&] { return place.key("transform"); }));
    if (const json* components = memberOf(entry, "components"))
        readComponents(scope, *object, *components, PlaceRef::of([&] { return place.key("components"); }));
    // Must come last: it moves place away, and the lambdas above still read it.
    readParent(scope, *object, entry, std::move(place));
    return object;
}

// The first object to use an id keeps it. A second one is reported and stays in the scene, but
// references and parents naming that id go to the first.
void ContentLoader::registerId(Scope& scope, const std::string& id, SceneObject* object, const ErrorPlace& place) {
    if (id.empty()) return;
    auto [it, added] = scope.ids.try_emplace(id, Scope::Id{object, place.pointer});
    if (!added)
        report_.add(place.key("id").withField("id"), "duplicate id \"" + id + "\": already used at " +
                                                         positionText(*scope.doc, it->second.pointer + "/id"));
}

// Records the object as a top-level one of its file, with or without a parent, and queues the
// parent's id for link(). The parent cannot be looked up yet because it may stand further down the
// file. A null "parent" is accepted and means the same as none.
void ContentLoader::readParent(Scope& scope, SceneObject& object, const json& entry, ErrorPlace place) {
    const json* parent = memberOf(entry, "parent");
    scope.entries.push_back(Scope::Entry{&object, std::move(place), parent != nullptr});
    if (!parent || parent->is_null()) return;
    if (!parent->is_string()) {
        // place was moved into the entry just above, so it has to be read back from there.
        report_.add(scope.entries.back().place.key("parent").withField("parent"),
                    "wrong value type: expected an object id (a string), found " + FieldValueReader::describe(*parent));
        return;
    }
    // An index stays right even if the entries vector reallocates, where a pointer to the entry
    // would not.
    scope.parents.push_back(Scope::PendingParent{&object, parent, scope.entries.size() - 1});
}

void ContentLoader::readTransform(Scope& scope, Transform& transform, const json& value, PlaceRef place) {
    if (!value.is_object()) {
        report_.add(place().withField("transform"), "wrong value type: expected { \"position\", \"rotation\", \"scale\" }, found " +
                                                        FieldValueReader::describe(value));
        return;
    }
    checkKeys(value, {"position", "rotation", "scale"}, PlaceRef::of([&] { return place().withField("transform"); }),
              "a transform");
    // The keys name the Transform's registered fields, so values read exactly like component fields.
    static const std::pair<const char*, const char*> keys[] = {
        {"position", "localPosition"}, {"rotation", "localRotation"}, {"scale", "localScale"}};
    // Looked up once, on the first call, and kept for later ones. A key whose field is not found
    // is passed over in the loop below.
    static const FieldInfo* const fields[] = {TypeRegistry::get<Transform>().findField(keys[0].second),
                                              TypeRegistry::get<Transform>().findField(keys[1].second),
                                              TypeRegistry::get<Transform>().findField(keys[2].second)};
    FieldValueReader reader(report_, scope.references);
    for (size_t k = 0; k < 3; ++k) {
        const char* key = keys[k].first;
        const json* v = memberOf(value, key);
        const FieldInfo* field = fields[k];
        if (v && field)
            reader.set(transform, *field, *v,
                       PlaceRef::of([&] { return place().key(key).withField(std::string("transform.") + key); }));
    }
}

void ContentLoader::readComponents(Scope& scope, SceneObject& object, const json& list, PlaceRef place) {
    if (!list.is_array()) {
        report_.add(place().withField("components"),
                    "wrong value type: expected an array of components, found " + FieldValueReader::describe(list));
        return;
    }
    FieldValueReader reader(report_, scope.references);
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const auto at = [&] { return place().index(i); };
        if (!entry.is_object()) {
            report_.add(at(), "wrong value type: expected a component { \"type\": ..., \"fields\": {...} }, found " +
                                FieldValueReader::describe(entry));
            continue;
        }
        checkKeys(entry, {"type", "fields"}, PlaceRef::of(at), "a component");
        const json* typeName = memberOf(entry, "type");
        if (!typeName || !typeName->is_string()) {
            report_.add(typeName ? at().key("type") : at(), "a component needs \"type\": the name of its type");
            continue;
        }
        const std::string& type = typeName->get_ref<const std::string&>();
        const TypeInfo* info = TypeRegistry::find(type);
        if (!info) {
            report_.add(at().key("type"), "unknown component type \"" + type + "\"");
            continue;
        }
        Component* component = nullptr;
        if (info == &object.transform().typeInfo())
            component = &object.transform();  // every object has one already
        else if (info->create)
            component = info->create(object);
        if (!component) {
            report_.add(at().key("type"), type + " cannot be added: it is an abstract base type");
            continue;
        }
        if (!info->checkedFields().empty())  // only these can be reported
            scope.componentIndex[component] = {i, memberOf(entry, "fields")};
        const json* fields = memberOf(entry, "fields");
        if (!fields) continue;
        if (!fields->is_object()) {
            report_.add(at().key("fields").withField(type), "wrong value type: expected an object of field values, found " +
                                                              FieldValueReader::describe(*fields));
            continue;
        }
        for (const auto& item : fields->items()) {
            const auto fieldAt = [&] { return at().key("fields").key(item.key()).withField(type + "." + item.key()); };
            const FieldInfo* field = info->findField(item.key());
            if (!field) {
                report_.add(fieldAt(), "unknown field \"" + item.key() + "\"; " + type + " has " + fieldNames(*info));
                continue;
            }
            reader.set(*component, *field, item.value(), PlaceRef::of(fieldAt));
        }
    }
}

// ---- prefabs ------------------------------------------------------------------------------

SceneObject* ContentLoader::buildInstance(Scope& scope, const json& entry, ErrorPlace place,
                                          const std::string& id) {
    // An instance has no "components" key: what its prefab contains is changed through "overrides"
    // instead.
    checkKeys(entry, {"prefab", "id", "name", "active", "parent", "transform", "overrides"}, place, "a prefab instance");
    // buildObject() comes here only when "prefab" is present, so the pointer is not null.
    const json& prefab = *memberOf(entry, "prefab");
    SceneObject* root = nullptr;
    if (!prefab.is_string())
        report_.add(place.key("prefab").withField("prefab"),
                    "wrong value type: expected a prefab name, found " + FieldValueReader::describe(prefab));
    else
        root = buildPrefabTree(prefab.get<std::string>(), PlaceRef::of([&] { return place.key("prefab"); }),
                               scope.prefabChain);
    if (!root) {
        // The failure has been reported by now; remembering the id keeps lookup() from reporting
        // its users as well.
        if (!id.empty()) scope.brokenIds.insert(id);
        return nullptr;
    }
    // Only the root of the instance gets an id in the outer file. Ids inside the prefab stay in
    // its own Scope, and its inner objects are reached by path, as in "lamp/Bulb".
    registerId(scope, id, root, place);
    // Without a "name" the root keeps the one from the prefab, not the instance's id. A name of
    // the wrong type was reported in buildObject(), so it is skipped quietly here.
    if (const json* name = memberOf(entry, "name"); name && name->is_string()) root->setName(name->get<std::string>());
    if (const json* active = memberOf(entry, "active")) {
        if (active->is_boolean())
            root->SetActive(active->get<bool>());
        else
            report_.add(place.key("active").withField("active"),
                        "wrong value type: expected true or false, found " + FieldValueReader::describe(*active));
    }
    if (const json* transform = memberOf(entry, "transform"))
        readTransform(scope, root->transform(), *transform, PlaceRef::of([&] { return place.key("transform"); }));
    // Comes after name, active and transform, so an override that sets the same thing wins.
    // References in overrides are resolved in the outer scope: they use ids of the file that holds
    // the instance, not of the prefab.
    if (const json* overrides = memberOf(entry, "overrides"))
        applyOverrides(scope, *root, *overrides, place.key("overrides"));
    readParent(scope, *root, entry, std::move(place));
    return root;
}

// Decides whether a prefab can be built here and whether it is copied or read from its file. The
// chain holds the prefabs already under construction around this one; site tells where it was
// asked for. Null means that the reason has been reported.
SceneObject* ContentLoader::buildPrefabTree(const std::string& name, PlaceRef site,
                                            const std::vector<std::string>& chain) {
    // Tested before the depth, so that a loop is named as a cycle. If A contains B and B contains
    // A, the second request for A arrives with the chain A, B.
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        report_.add(site(), "prefab cycle: " + chainText(chain, name));
        return nullptr;
    }
    // A prefab placed directly in a scene comes with an empty chain. The 16th level comes with 15
    // names and is built; the 17th comes with 16 and is refused.
    if (chain.size() >= kMaxPrefabDepth) {
        report_.add(site(), "prefabs nested deeper than " + std::to_string(kMaxPrefabDepth) + ": " + chainText(chain, name));
        return nullptr;
    }
    if (!prefabs_.exists(name)) {
        report_.add(site(), "missing prefab \"" + name + "\": there is no " +
                              (PrefabLibrary::isValidName(name) ? prefabs_.pathOf(name) : "prefab file of that name"));
        return nullptr;
    }
    auto doc = prefabs_.find(name, report_);
    if (!doc) return nullptr;  // unreadable: its own error says why

    // From its second instance on, a prefab that copies faithfully is built once and copied.
    PrefabUse& use = prefabUses_[name];
    // The first request makes requests 1 and builds from the file. The second makes it 2 and tries
    // for a template. If that gives null, later requests count 3, 4 and so on, so the attempt is
    // not repeated and the file is read each time.
    if (!use.copyable && ++use.requests == 2) use.copyable = makeTemplate(name, *doc, chain);
    if (use.copyable) {
        // The copies are made without going through buildObject(), so their objects have to be
        // counted here.
        objectCount_ += use.copyable->objectCount();
        return use.copyable->instantiate(engine_);
    }
    return buildPrefabFile(name, *doc, chain);
}

// Builds the prefab once, apart from the scene, to serve as the source of copies. Null is not an
// error: the caller then builds from the file as for the first instance.
std::unique_ptr<PrefabTemplate> ContentLoader::makeTemplate(const std::string& name, const JsonDocument& doc,
                                                            const std::vector<std::string>& chain) {
    // A prefab inside would be read by the template's loader first: its problems would go
    // unreported here, so such files are always built from their text.
    if (const json* objects = doc.root().is_object() ? memberOf(doc.root(), "objects") : nullptr; objects && objects->is_array())
        for (const json& entry : *objects)
            if (entry.is_object() && memberOf(entry, "prefab")) return nullptr;
    // A separate report and loader keep this trial build from touching the caller's: its problems
    // are dropped along with this report, and its objects do not enter objectCount_. If there were
    // problems, building from the file reports them to the real report.
    ContentReport problems;
    ContentLoader builder(engine_, prefabs_, problems);
    SceneObject* root = nullptr;
    auto built = engine_.buildDetached([&] { root = builder.buildPrefabFile(name, doc, chain); });
    if (!root || !problems.ok()) return nullptr;  // built afresh each time, reporting as it always did
    return PrefabTemplate::make(std::move(built), root);
}

// Reads a prefab's file into a Scope of its own and links it before returning. The caller thus
// gets a finished tree, whose children can be found by path when overrides are applied.
SceneObject* ContentLoader::buildPrefabFile(const std::string& name, const JsonDocument& file,
                                            const std::vector<std::string>& chain) {
    const JsonDocument* doc = &file;
    std::vector<std::string> innerChain = chain;
    innerChain.push_back(name);
    Scope inner(doc, std::move(innerChain));
    buildObjects(inner, doc->root(), ErrorPlace(doc));
    if (inner.entries.empty()) {
        // When its objects failed, they said why already.
        const json* objects = doc->root().is_object() ? memberOf(doc->root(), "objects") : nullptr;
        if (objects && objects->is_array() && objects->empty())
            report_.add(ErrorPlace(doc, "/objects"), "a prefab needs at least one object: the first is its root");
        return nullptr;
    }
    // The first object that was actually built; an element that failed leaves no entry.
    SceneObject* root = inner.entries.front().object;
    if (inner.entries.front().hasParent) {
        report_.add(inner.entries.front().place.key("parent").withField("parent"),
                    "the first object of a prefab is its root and has no parent");
        // Done before link(), which would otherwise put the root below another object, possibly
        // one from its own tree.
        inner.parents.erase(std::remove_if(inner.parents.begin(), inner.parents.end(),
                                           [&](const Scope::PendingParent& p) { return p.child == root; }),
                            inner.parents.end());
    }
    // Has to run before the loop below, which takes a null parent() to mean that no link was made.
    link(inner);
    // A prefab is one tree: a stray top-level object joins the root rather than the scene.
    for (size_t i = 1; i < inner.entries.size(); ++i) {
        const Scope::Entry& e = inner.entries[i];
        // An object may get past this line although it names a parent, for instance a dangling id
        // or one that would close a cycle. Those were reported already, so it joins the root
        // without a second message.
        if (e.object->parent()) continue;
        if (!e.hasParent)
            report_.add(e.place.withField("parent"),
                        "every object of a prefab but the first needs a parent inside the prefab");
        e.object->setParent(root, false);
    }
    return root;
}

// Changes values inside a built prefab tree. A key is a path of child names from the root, ending
// in the thing to set: "Arm/Hand/Light.range" walks to Arm, then to its child Hand, and sets the
// field range of its Light. A key with a single part, such as "active", applies to the root
// itself. A bad override is reported and skipped, and the others still apply.
void ContentLoader::applyOverrides(Scope& outer, SceneObject& root, const json& overrides, const ErrorPlace& place) {
    if (!overrides.is_object()) {
        report_.add(place.withField("overrides"), "wrong value type: expected an object of \"path\": value, found " +
                                                      FieldValueReader::describe(overrides));
        return;
    }
    FieldValueReader reader(report_, outer.references);
    for (const auto& item : overrides.items()) {
        const std::string& path = item.key();
        const ErrorPlace at = place.key(path).withField(path);
        const std::vector<std::string> parts = split(path, '/');
        // An empty part comes from an empty key, a leading or trailing slash, or two in a row.
        if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); })) {
            report_.add(at, "bad override path: write \"Child/Grandchild/Type.field\" (names between single slashes)");
            continue;
        }
        SceneObject* target = &root;
        // The path walked so far, so that the message can say at which object the search ended.
        std::string reached = root.name();
        bool found = true;
        // Leaves out the last part, which names a field or property rather than a child.
        for (size_t i = 0; i + 1 < parts.size() && found; ++i) {
            SceneObject* child = target->findChild(parts[i]);
            if (!child) {
                report_.add(at, "bad override path: \"" + reached + "\" has no child \"" + parts[i] + "\"");
                found = false;
            } else {
                target = child;
                reached += "/" + parts[i];
            }
        }
        if (!found) continue;
        const std::string& last = parts.back();
        const json& value = item.value();
        // Handled before the search for a dot, since these two belong to the object and have no
        // type in front.
        if (last == "active" || last == "name") {
            if (last == "active" && value.is_boolean())
                target->SetActive(value.get<bool>());
            else if (last == "name" && value.is_string())
                target->setName(value.get<std::string>());
            else
                report_.add(at, std::string("wrong value type: expected ") +
                                    (last == "active" ? "true or false" : "a string") + ", found " +
                                    FieldValueReader::describe(value));
            continue;
        }
        // Splits at the first dot: "Light.a.b" means the type Light and the field "a.b".
        const size_t dot = last.find('.');
        if (dot == std::string::npos) {
            report_.add(at, "bad override path: the last part is \"Type.field\", \"active\" or \"name\", not \"" + last +
                                "\"");
            continue;
        }
        const std::string typeName = last.substr(0, dot), fieldName = last.substr(dot + 1);
        // Tells a type that does not exist from one that exists but is not on this object, which
        // is reported below.
        if (!TypeRegistry::find(typeName)) {
            report_.add(at, "unknown component type \"" + typeName + "\"");
            continue;
        }
        Component* component = target->GetComponent(typeName);
        if (!component) {
            report_.add(at, "bad override path: \"" + reached + "\" has no " + typeName);
            continue;
        }
        // The field is sought in the found component's own type, and the message lists the fields
        // of that type.
        const FieldInfo* field = component->typeInfo().findField(fieldName);
        if (!field) {
            report_.add(at, "unknown field \"" + fieldName + "\"; " + component->typeInfo().name() + " has " +
                                fieldNames(component->typeInfo()));
            continue;
        }
        reader.set(*component, *field, value, at);
    }
}

// ---- the second pass: parents and references ----------------------------------------------

void ContentLoader::link(Scope& scope) {
    for (const Scope::PendingParent& p : scope.parents) {
        const auto place = [&] { return scope.entries[p.entry].place.key("parent").withField("parent"); };
        SceneObject* parent = lookup(scope, *p.id, PlaceRef::of(place));
        if (!parent) continue;
        if (parent == p.child || parent->isDescendantOf(p.child)) {
            report_.add(place(), "parent cycle: \"" + p.id->get<std::string>() + "\" is this object or one of its children");
            continue;
        }
        p.child->setParent(parent, false);
    }
    for (const PendingReference& ref : scope.references)
        if (!resolve(scope, ref) && ref.field->needed) {
            // Reported already: the check of needed references need not say it again.
            std::string label = ref.component->typeInfo().name() + "." + ref.field->name;
            for (size_t index : ref.indices) label += "[" + std::to_string(index) + "]";
            unresolved_.emplace(ref.component, std::move(label));
        }
}

void ContentLoader::checkReferences(const Scope& scope) {
    std::unordered_set<const SceneObject*> entries;
    for (const Scope::Entry& e : scope.entries) entries.insert(e.object);
    for (size_t e = 0; e < scope.entries.size(); ++e) checkTree(scope, entries, *scope.entries[e].object, e, "");
}

// An entry's own components are reported where the file lists them; the objects of a prefab
// instance at the instance, by their path below it.
void ContentLoader::checkTree(const Scope& scope, const std::unordered_set<const SceneObject*>& entries,
                              const SceneObject& object, size_t entry, const std::string& path) {
    const ErrorPlace& entryPlace = scope.entries[entry].place;
    for (const auto& component : object.components()) {
        const std::vector<ReferenceProblem> problems = referenceProblems(*component, names_);
        if (problems.empty()) continue;
        ErrorPlace at = entryPlace;
        const json* fields = nullptr;
        if (auto it = scope.componentIndex.find(component.get()); path.empty() && it != scope.componentIndex.end()) {
            at = entryPlace.key("components").index(it->second.index);
            fields = it->second.fields;
        }
        for (const ReferenceProblem& p : problems) {
            // A value the file gives that could not be used was reported when it was read.
            if (p.unset && (unresolved_.count({component.get(), p.field}) || givesValue(fields, p.field))) continue;
            report_.add(at.withField(path.empty() ? p.field : path + "/" + p.field), p.message);
        }
    }
    for (const SceneObject* child : object.children())
        if (!entries.count(child))  // an entry of its own is checked as one
            checkTree(scope, entries, *child, entry, path.empty() ? child->name() : path + "/" + child->name());
}

// Finds an object by id, or by an id followed by child names. Null needs no further message from
// the caller: the problem is reported here, or was when the value was read or the prefab failed.
SceneObject* ContentLoader::lookup(Scope& scope, const json& id, PlaceRef place) {
    if (!id.is_string()) return nullptr;  // shapes were checked when the value was read
    const std::string& text = id.get_ref<const std::string&>();
    if (text.find('/') == std::string::npos) {
        // A plain id, as nearly all are: no path to walk.
        auto it = scope.ids.find(text);
        // A miss falls through to the code below, where the text splits into a single part and the
        // dangling id is reported.
        if (it != scope.ids.end()) return it->second.object;
    }
    const std::vector<std::string> parts = split(text, '/');
    // Only the first part is an id; the rest are names of children, found level by level. This is
    // how a file refers to objects inside its prefab instances.
    auto it = scope.ids.find(parts[0]);
    if (it == scope.ids.end()) {
        if (!scope.brokenIds.count(parts[0]))
            report_.add(place(), "dangling id \"" + parts[0] + "\": no object in this file has it");
        return nullptr;
    }
    SceneObject* object = it->second.object;
    std::string reached = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        SceneObject* child = object->findChild(parts[i]);
        if (!child) {
            report_.add(place(), "dangling id \"" + id.get<std::string>() + "\": \"" + reached + "\" has no child \"" +
                                   parts[i] + "\"");
            return nullptr;
        }
        object = child;
        reached += "/" + parts[i];
    }
    return object;
}

bool ContentLoader::resolve(Scope& scope, const PendingReference& ref) {
    // Walk to the value again; an array set anew since then has dropped this element.
    void* address = ref.field->address(*ref.component);
    const FieldType* type = ref.field->type.get();
    for (size_t index : ref.indices) {
        if (type->kind != FieldKind::Array || index >= type->size(address)) return true;
        address = type->at(address, index);
        type = type->element.get();
    }
    const json& v = *ref.value;
    const auto place = [&ref] { return ref.place(); };
    switch (type->kind) {
        case FieldKind::ObjectRef:
            if (SceneObject* target = lookup(scope, v, PlaceRef::of(place))) return type->setRef(address, target);
            return false;
        case FieldKind::ComponentRef: {
            // The shape was checked when the value was read: "object" is there and "type", if given, is a name.
            const json* typeName = v.is_object() ? memberOf(v, "type") : nullptr;
            const json& id = v.is_object() ? *memberOf(v, "object") : v;
            const std::string wanted = typeName ? typeName->get<std::string>() : type->refType;
            SceneObject* target = lookup(scope, id, PlaceRef::of(place));
            if (!target) return false;
            Component* component = target->GetComponent(wanted);
            if (!component) {
                report_.add(place(), "object \"" + id.get<std::string>() + "\" (" + target->name() + ") has no " + wanted);
                return false;
            }
            if (type->setRef(address, component)) return true;
            report_.add(place(), "reference to the wrong component type: the field holds a " + type->refType +
                                       ", and " + component->typeInfo().name() + " is not one");
            return false;
        }
        case FieldKind::Call: {
            auto& call = *static_cast<BoundCall*>(address);
            SceneObject* target = lookup(scope, v, PlaceRef::of(place));
            if (target && !target->GetComponent(call.type)) {
                report_.add(place(), "the target \"" + v.get<std::string>() + "\" (" + target->name() + ") has no " +
                                           call.type + " to call " + call.method + " on");
                target = nullptr;
            }
            if (target) return type->setRef(address, target);
            call = BoundCall{};
            return false;
        }
        default:
            return true;
    }
}

}  // namespace tsim
