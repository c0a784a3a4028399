#include "platform/content/FieldValueReader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/core/BoundCall.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace tsim {

namespace {

using nlohmann::json;

// The range is checked while the value is still a double, since converting one beyond the float
// range is undefined. So 1e39 is refused, while 0.1 is simply rounded to the nearest float.
std::optional<float> asFloat(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
    return static_cast<float>(d);
}

// Whole numbers only: 2.0 in an int field is more likely a slip than a wish.
std::optional<long long> asWhole(const json& v) {
    // Tested first because is_number_integer is also true for unsigned values. Above LLONG_MAX the
    // result is clamped, so the callers' int range checks still refuse it; a plain conversion
    // would turn 18446744073709551615 into -1, which would pass.
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(LLONG_MAX)) return LLONG_MAX;
        return static_cast<long long>(u);
    }
    if (v.is_number_integer()) return v.get<long long>();
    return std::nullopt;
}

// The length is checked before anything is written, so an array of another length leaves out
// untouched. A bad element can leave the earlier ones written, so out is usable only when this
// returns true.
bool readFloats(const json& v, size_t count, float* out) {
    if (!v.is_array() || v.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        const auto f = asFloat(v[i]);
        if (!f) return false;
        out[i] = *f;
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Alpha stays 1 when only three channels are given. "#FF8000" becomes 1, 128/255 (about 0.502), 0
// and alpha 1.
std::optional<Color> readColor(const json& v) {
    float c[4] = {1, 1, 1, 1};
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
        // i steps over digit pairs and k over channels: 7 characters fill three channels, 9 fill
        // four. The length check above guarantees that s[i + 1] exists.
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
    } else if (!readFloats(v, 4, c) && !readFloats(v, 3, c)) {
        return std::nullopt;
    }
    // Hex channels are in range by construction; this refuses arrays written on a 0 to 255 scale,
    // such as [255, 128, 0].
    for (float x : c)
        if (x < 0 || x > 1) return std::nullopt;
    return Color{c[0], c[1], c[2], c[3]};
}

// The element count picks the meaning: three numbers are Euler degrees, four are a quaternion in
// x, y, z, w order. Quaternions are normalised, so [0, 0, 0, 2] is stored as [0, 0, 0, 1].
std::optional<Quat> readRotation(const json& v) {
    float e[4];
    if (readFloats(v, 3, e)) return math::fromEuler(Vec3(e[0], e[1], e[2]));
    if (!readFloats(v, 4, e)) return std::nullopt;
    // Set by member name, so the result does not depend on the argument order of the quaternion
    // constructor.
    Quat q;
    q.x = e[0];
    q.y = e[1];
    q.z = e[2];
    q.w = e[3];
    const float length = glm::length(q);
    // A quaternion of almost no length has no direction to keep, and dividing by zero would fill
    // the field with NaN.
    if (!(length > 1e-6f)) return std::nullopt;
    return q / length;
}

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // Keeps messages short: of 13 names the first 12 are listed, followed by ", ...".
        if (i == 12) return out + ", ...";
        out += (i ? ", " : "") + names[i];
    }
    return out.empty() ? "(none)" : out;
}

std::string methodNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const MethodInfo* m : type.methods()) names.push_back(m->name);
    return joinNames(names);
}

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "a whole number";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a string";
        case ArgKind::Bool: return "true or false";
        default: return "an argument that content cannot fix";
    }
}

// Empty means that the value does not fit the parameter. Kinds without a case here cannot be
// written in content, so a method taking one can be bound only as a dynamic call.
std::optional<MethodArg> readArg(ArgKind kind, const json& v) {
    switch (kind) {
        case ArgKind::Int:
            if (auto w = asWhole(v); w && *w >= INT_MIN && *w <= INT_MAX) return MethodArg(static_cast<int>(*w));
            return std::nullopt;
        case ArgKind::Float:
            if (auto f = asFloat(v)) return MethodArg(*f);
            return std::nullopt;
        case ArgKind::String:
            if (v.is_string()) return MethodArg(v.get<std::string>());
            return std::nullopt;
        case ArgKind::Bool:
            if (v.is_boolean()) return MethodArg(v.get<bool>());
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string FieldValueReader::describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case json::value_t::string: {
            // With the replace handler, invalid UTF-8 in the string is substituted; the default
            // handler would throw in the middle of reporting.
            std::string s = value.dump(-1, ' ', false, json::error_handler_t::replace);
            // The dump includes its quotes. A string of 100 plain letters dumps to 102 characters
            // and is cut to the opening quote, 39 letters, the dots and a new closing quote.
            if (s.size() > 42) s = s.substr(0, 40) + "...\"";
            return "the string " + s;
        }
        case json::value_t::array: return "an array of " + std::to_string(value.size());
        case json::value_t::object: return "an object";
        default: return "the number " + value.dump();
    }
}

// Returns false in every case, so a caller can report and fail in one statement.
bool FieldValueReader::wrong(const ErrorPlace& place, const std::string& expected, const json& found) {
    report_.add(place, "wrong value type: expected " + expected + ", found " + describe(found));
    return false;
}

bool FieldValueReader::inRange(double value, const json& v, const Walk& walk) {
    const std::optional<FieldRange>& range = walk.field->range;
    if (!range || !walk.indices.empty() || (value >= range->lowest && value <= range->highest)) return true;
    std::ostringstream msg;
    msg << "value " << v.dump() << " is out of range: " << walk.field->name << " takes " << range->lowest << " to "
        << range->highest << "; the default is kept";
    report_.add(elementPlace(walk.fieldPlace(), walk.indices), msg.str());
    return false;
}

// Starts a walk with no indices at the field's own storage. The result of read is dropped, since
// whatever failed is already in the report.
void FieldValueReader::set(Component& component, const FieldInfo& field, const json& value, PlaceRef place) {
    Walk walk{&component, &field, {}, place, nullptr};
    read(*field.type, field.address(component), value, walk);
}

bool FieldValueReader::read(const FieldType& type, void* address, const json& v, Walk& walk) {
    // The place of the value being read, spelled out only for a report.
    const auto place = [&walk] { return elementPlace(walk.fieldPlace(), walk.indices); };
    switch (type.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) return wrong(place(), "true or false", v);
            *static_cast<bool*>(address) = v.get<bool>();
            return true;
        case FieldKind::Int: {
            const auto w = asWhole(v);
            if (!w) return wrong(place(), "a whole number", v);
            if (*w < INT_MIN || *w > INT_MAX) {
                report_.add(place(), "value " + v.dump() + " is out of range for a whole number field");
                return false;
            }
            if (!inRange(static_cast<double>(*w), v, walk)) return false;
            *static_cast<int*>(address) = static_cast<int>(*w);
            return true;
        }
        case FieldKind::Float: {
            const auto f = asFloat(v);
            if (!f) return wrong(place(), "a number", v);
            if (!inRange(*f, v, walk)) return false;
            *static_cast<float*>(address) = *f;
            return true;
        }
        case FieldKind::String:
            if (!v.is_string()) return wrong(place(), "a string", v);
            *static_cast<std::string*>(address) = v.get<std::string>();
            return true;
        case FieldKind::Color: {
            const auto c = readColor(v);
            if (!c) return wrong(place(), "a colour: [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB\" / \"#RRGGBBAA\"", v);
            *static_cast<Color*>(address) = *c;
            return true;
        }
        case FieldKind::Vec2: {
            float xy[2];
            if (!readFloats(v, 2, xy)) return wrong(place(), "[x, y]", v);
            *static_cast<Vec2*>(address) = Vec2(xy[0], xy[1]);
            return true;
        }
        case FieldKind::Vec3: {
            float xyz[3];
            if (!readFloats(v, 3, xyz)) return wrong(place(), "[x, y, z]", v);
            *static_cast<Vec3*>(address) = Vec3(xyz[0], xyz[1], xyz[2]);
            return true;
        }
        case FieldKind::Quat: {
            const auto q = readRotation(v);
            if (!q) return wrong(place(), "a rotation: [x, y, z] in Euler degrees or a quaternion [x, y, z, w]", v);
            *static_cast<Quat*>(address) = *q;
            return true;
        }
        case FieldKind::Enum: {
            if (!v.is_string()) return wrong(place(), "an enum name (" + joinNames(type.enumNames) + ")", v);
            const std::string& name = v.get_ref<const std::string&>();
            for (size_t i = 0; i < type.enumNames.size(); ++i)
                if (type.enumNames[i] == name) {
                    type.setEnum(address, static_cast<int>(i));
                    return true;
                }
            report_.add(place(), "unknown enum name \"" + name + "\"; the names are " + joinNames(type.enumNames));
            return false;
        }
        case FieldKind::ObjectRef:
            if (v.is_null()) return type.setRef(address, nullptr);
            if (!v.is_string()) return wrong(place(), "an object id (a string) or null", v);
            queue(v, walk, false);
            return true;
        case FieldKind::ComponentRef:
            if (v.is_null()) return type.setRef(address, nullptr);
            if (!readComponentRef(type, v, PlaceRef::of(place))) return false;
            queue(v, walk, false);
            return true;
        case FieldKind::Call:
            return readBoundCall(address, v, walk);
        case FieldKind::Array: {
            if (!v.is_array()) return wrong(place(), "an array", v);
            type.resize(address, v.size());
            bool ok = true;
            for (size_t i = 0; i < v.size(); ++i) {
                walk.indices.push_back(i);
                ok &= read(*type.element, type.at(address, i), v[i], walk);
                walk.indices.pop_back();
            }
            return ok;
        }
    }
    report_.add(place(), "this kind of field cannot be set from a content file");
    return false;
}

// Checks the shape and the type name, and stores nothing. A bare string passes at once; the object
// form may name a type, which must satisfy isA for the type the field holds.
bool FieldValueReader::readComponentRef(const FieldType& type, const json& v, PlaceRef place) {
    if (v.is_string()) return true;
    if (!v.is_object())
        return wrong(place(), "an object id, { \"object\": id, \"type\": \"" + type.refType + "\" }, or null", v);
    bool ok = true;
    for (const auto& item : v.items())
        if (item.key() != "object" && item.key() != "type") {
            report_.add(place().key(item.key()), "unknown key \"" + item.key() + "\" in a component reference");
            // The checks go on, so one pass can report an unknown key and a bad type together.
            ok = false;
        }
    const json* object = memberOf(v, "object");
    const json* typeName = memberOf(v, "type");
    if (!object || !object->is_string()) {
        // Points at the "object" value when there is one of the wrong kind, and at the whole
        // reference when it is missing.
        report_.add(object ? place().key("object") : place(), "a component reference needs \"object\": an object id");
        return false;
    }
    if (!typeName) return ok;  // the field's own type
    if (!typeName->is_string()) return wrong(place().key("type"), "a component type name", *typeName);
    const TypeInfo* info = TypeRegistry::find(typeName->get<std::string>());
    if (!info) {
        report_.add(place().key("type"), "unknown component type \"" + typeName->get<std::string>() + "\"");
        return false;
    }
    if (!info->isA(type.refType)) {
        report_.add(place().key("type"), "reference to the wrong component type: the field holds a " + type.refType +
                                           " and a " + info->name() + " is not one");
        return false;
    }
    return ok;
}

// Checks every part before giving up, so one faulty call can yield several reports. The call is
// filled and its target queued only when all parts are right.
bool FieldValueReader::readBoundCall(void* address, const json& v, Walk& walk) {
    const auto place = [&walk] { return elementPlace(walk.fieldPlace(), walk.indices); };
    BoundCall& call = *static_cast<BoundCall*>(address);
    // Cleared first, so a refused call is left empty rather than keeping part of an earlier value.
    call = BoundCall{};
    if (!v.is_object())
        return wrong(place(), "a bound call { \"target\": id, \"type\": \"T\", \"method\": \"M\", \"arg\": value }", v);
    auto sub = [&](const char* key) { return callKeyPlace(place(), key); };
    bool ok = true;
    for (const auto& item : v.items()) {
        const std::string& k = item.key();
        if (k != "target" && k != "type" && k != "method" && k != "arg" && k != "dynamic") {
            report_.add(sub(k.c_str()), "unknown key \"" + k + "\" in a bound call (target, type, method, arg, dynamic)");
            ok = false;
        }
    }
    const json* target = memberOf(v, "target");
    const json* typeName = memberOf(v, "type");
    const json* methodName = memberOf(v, "method");
    const json* arg = memberOf(v, "arg");
    const json* dynamic = memberOf(v, "dynamic");

    if (!target) {
        report_.add(place(), "a bound call needs \"target\": the id of the object to call");
        ok = false;
    } else if (!target->is_string()) {
        // wrong stands before && on purpose: the other way round, an earlier problem would
        // short-circuit it and this one would go unreported.
        ok = wrong(sub("target"), "an object id (a string)", *target) && ok;
    }
    if (dynamic && !dynamic->is_boolean()) ok = wrong(sub("dynamic"), "true or false", *dynamic) && ok;
    // A "dynamic" that is not a boolean has been reported and counts as false, which lets the
    // argument checks below continue.
    const bool isDynamic = dynamic && dynamic->is_boolean() && dynamic->get<bool>();

    const TypeInfo* info = nullptr;
    if (!typeName) {
        report_.add(place(), "a bound call needs \"type\": the component type on the target");
        ok = false;
    } else if (!typeName->is_string()) {
        ok = wrong(sub("type"), "a component type name", *typeName) && ok;
    } else if (!(info = TypeRegistry::find(typeName->get<std::string>()))) {
        report_.add(sub("type"), "unknown component type \"" + typeName->get<std::string>() + "\"");
        ok = false;
    }

    // Looked up only when the type is known, so an unknown type is not followed by a second
    // complaint about its method.
    const MethodInfo* method = nullptr;
    if (!methodName) {
        report_.add(place(), "a bound call needs \"method\": a bindable method of its type");
        ok = false;
    } else if (!methodName->is_string()) {
        ok = wrong(sub("method"), "a method name", *methodName) && ok;
    } else if (info && !(method = info->findMethod(methodName->get<std::string>()))) {
        report_.add(sub("method"), info->name() + " has no bindable method \"" + methodName->get<std::string>() +
                                       "\"; it has " + methodNames(*info));
        ok = false;
    }

    MethodArg fixed;
    // The argument rules depend on the method's parameter, so they wait until it is known. A
    // dynamic call needs a parameter and no "arg"; a fixed call needs an "arg" that fits. For a
    // method without a parameter, "arg": null is accepted as if absent.
    if (method) {
        if (isDynamic && method->arg == ArgKind::None) {
            report_.add(sub("dynamic"), method->name + " takes no argument, so the call cannot pass the event's value");
            ok = false;
        } else if (isDynamic && arg) {
            report_.add(sub("arg"), "a dynamic call passes the event's value; \"arg\" would be ignored");
            ok = false;
        } else if (!isDynamic && method->arg == ArgKind::None && arg && !arg->is_null()) {
            report_.add(sub("arg"), method->name + " takes no argument");
            ok = false;
        } else if (!isDynamic && method->arg != ArgKind::None) {
            const std::string expected = argKindName(method->arg);
            if (!arg) {
                report_.add(place(), method->name + " takes " + expected + ": give \"arg\", or \"dynamic\": true");
                ok = false;
            } else if (auto a = readArg(method->arg, *arg)) {
                fixed = *a;
            } else {
                ok = wrong(sub("arg"), expected + " for " + method->name, *arg) && ok;
            }
        }
    }
    // Past this point target, info and method are all set, because each path that leaves one of
    // them null also clears ok.
    if (!ok) return false;
    call.type = info->name();
    call.method = method->name;
    call.arg = fixed;
    call.dynamic = isDynamic;
    // Only the id string is queued, not the whole call; the last argument marks the entry as a
    // call's target.
    queue(*target, walk, true);
    return true;
}

// Keeps the address of value, so it must be a node of the document's tree and never a temporary.
void FieldValueReader::queue(const json& value, Walk& walk, bool callTarget) {
    // The place is built on the first reference and shared by the rest of the field: an array of
    // 50 ids makes one place, and each entry carries its own indices.
    if (!walk.sharedPlace) walk.sharedPlace = std::make_shared<const ErrorPlace>(walk.fieldPlace());
    references_.push_back(PendingReference{walk.component, walk.field, IndexPath(walk.indices), &value, walk.sharedPlace, callTarget});
}

}  // namespace tsim
