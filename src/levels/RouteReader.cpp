#include "levels/RouteReader.h"

#include <cmath>
#include <functional>
#include <initializer_list>

#include "platform/content/JsonDocument.h"

namespace tsim {

using nlohmann::json;

namespace {

// Reads the members of one JSON object, reporting wrong types and keys it was not asked about.
class Members {
public:
    // Keeps references to value and report, so both must outlive the wrapper. A value that is no
    // object is reported once here; after that get() returns null and the getters leave their
    // targets alone.
    Members(const json& value, const ErrorPlace& place, ContentReport& report, const char* what)
        : value_(value), place_(place), report_(report), ok_(value.is_object()) {
        if (!ok_) report_.add(place_, std::string("expected ") + what + " (a JSON object), found " + describe(value));
    }
    // The check waits until destruction because only then has the reader asked for all it knows. A
    // key fetched on one path only would be called unknown on the others, so optional keys must be
    // asked for too.
    ~Members() {
        if (!ok_) return;
        for (const auto& item : value_.items()) {
            bool known = false;
            for (const std::string& k : asked_) known = known || k == item.key();
            if (!known) report_.add(place_.key(item.key()), "unknown key \"" + item.key() + "\"" + knownList());
        }
    }
    // A copy's destructor would report each unknown key a second time.
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;

    bool ok() const { return ok_; }
    const ErrorPlace& place() const { return place_; }

    // Null means the key is absent or the value is no object; a key written as JSON null gives a
    // real pointer and fails the caller's type check instead. The request is recorded before the
    // lookup and kept once, so callers can ask again after a typed getter just to test for
    // presence.
    const json* get(const char* key, bool required = false) {
        bool asked = false;
        for (const std::string& k : asked_) asked = asked || k == key;
        if (!asked) asked_.push_back(key);
        if (!ok_) return nullptr;
        auto it = value_.find(key);
        if (it == value_.end()) {
            if (required) report_.add(place_, std::string("missing \"") + key + "\"");
            return nullptr;
        }
        return &*it;
    }

    void number(const char* key, float& out, bool required = false) {
        if (const json* v = get(key, required)) {
            // The test is made on the converted float, since that is what gets stored: 1e300 fits
            // a double but becomes infinity as an IEEE float, and is refused.
            if (v->is_number() && std::isfinite(v->get<float>())) out = v->get<float>();
            else wrong(key, "a finite number", *v);
        }
    }
    void integer(const char* key, int& out, bool required = false) {
        if (const json* v = get(key, required)) {
            // The JSON library treats a number with a decimal point as a float, so 3.0 is refused
            // just as 3.5 is.
            if (v->is_number_integer()) out = v->get<int>();
            else wrong(key, "a whole number", *v);
        }
    }
    void boolean(const char* key, bool& out) {
        if (const json* v = get(key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else wrong(key, "true or false", *v);
        }
    }
    void text(const char* key, std::string& out, bool required = false) {
        if (const json* v = get(key, required)) {
            if (v->is_string()) out = v->get<std::string>();
            else wrong(key, "a string", *v);
        }
    }
    void vec2(const char* key, Vec2& out) {
        if (const json* v = get(key)) {
            if (!readVec(*v, &out.x, 2)) wrong(key, "[x, y]", *v);
        }
    }
    void vec3(const char* key, Vec3& out) {
        if (const json* v = get(key)) {
            if (!readVec(*v, &out.x, 3)) wrong(key, "[x, y, z]", *v);
        }
    }
    // An array member: each element read by `each` with its own place.
    void list(const char* key, const std::function<void(const json&, const ErrorPlace&)>& each) {
        // An absent array passes silently; a caller that needs it must ask get() afterwards, as
        // the track does for its pieces.
        const json* v = get(key);
        if (!v) return;
        if (!v->is_array()) {
            wrong(key, "an array", *v);
            return;
        }
        for (size_t i = 0; i < v->size(); ++i) each((*v)[i], place_.key(key).index(i));
    }

    void wrong(const char* key, const char* expected, const json& found) {
        report_.add(place_.key(key), std::string("wrong value type: expected ") + expected + ", found " + describe(found));
    }

    // The array must hold exactly n numbers, and out must have room for n floats in a row.
    static bool readVec(const json& v, float* out, size_t n) {
        if (!v.is_array() || v.size() != n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<float>())) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }

    static std::string describe(const json& v) {
        switch (v.type()) {
            case json::value_t::null: return "null";
            case json::value_t::boolean: return v.get<bool>() ? "true" : "false";
            case json::value_t::string: return "a string";
            case json::value_t::array: return "an array";
            case json::value_t::object: return "an object";
            default: return "the number " + v.dump();
        }
    }

private:
    // Keys appear in the order they were first asked for; a stretch gives " (from, to)".
    std::string knownList() const {
        std::string out = " (";
        for (size_t i = 0; i < asked_.size(); ++i) out += (i ? ", " : "") + asked_[i];
        return out + ")";
    }

    const json& value_;
    ErrorPlace place_;
    ContentReport& report_;
    bool ok_;
    std::vector<std::string> asked_;
};

// Appends one piece as length and signed curvature, or nothing if the entry is unusable. All three
// keys are asked for before the checks, so a rejected piece does not also get its own keys
// reported as unknown.
void readPiece(const json& v, const ErrorPlace& at, ContentReport& report, std::vector<TrackLine::Piece>& out) {
    Members m(v, at, report, "a piece of track: { \"straight\": metres } or { \"arc\": degrees, \"radius\": metres }");
    if (!m.ok()) return;
    // These starting values fail the checks below, so a missing or mistyped number cannot enter
    // the track: an arc of 90 without a radius stops at radius <= 0.
    float straight = -1, arc = 0, radius = 0;
    const bool isStraight = m.get("straight") != nullptr, isArc = m.get("arc") != nullptr;
    m.number("straight", straight);
    m.number("arc", arc);
    m.number("radius", radius);
    // Equal flags mean that both kinds were given, or neither. Presence alone counts, so a
    // mistyped "straight" is still handled as a straight piece.
    if (isStraight == isArc) {
        report.add(at, "a piece is either { \"straight\": metres } or { \"arc\": degrees, \"radius\": metres }");
        return;
    }
    if (isStraight) {
        if (straight <= 0) report.add(at.key("straight"), "a straight piece needs a length above 0");
        else out.push_back({straight, 0});
        return;
    }
    if (radius <= 0 || arc == 0) {
        report.add(at, "an arc needs a radius above 0 and a turn other than 0 degrees (positive bends right)");
        return;
    }
    const float turn = arc * math::kPi / 180.0f;
    // Length is the angle in radians times the radius; curvature is one over the radius with the
    // sign of the turn. For arc -90 and radius 300, turn is about -1.571, the length about 471.2
    // and the curvature about -0.00333, a bend to the left.
    out.push_back({std::abs(turn) * radius, (arc > 0 ? 1.0f : -1.0f) / radius});
}

// Appends the stretch even if an end is missing or mistyped, with that end at its default. The
// order of from and to is not looked at here.
void readStretch(const json& v, const ErrorPlace& at, ContentReport& report, std::vector<Stretch>& out) {
    Members m(v, at, report, "a stretch { \"from\", \"to\" }");
    if (!m.ok()) return;
    Stretch s;
    m.number("from", s.from, true);
    m.number("to", s.to, true);
    out.push_back(s);
}

// Gives -1 for the first word and 1 for the second; it also decodes boat or plane. An absent or
// mistyped value leaves side empty and yields the fallback, text() having reported the mistyped
// one. Another word is reported here and yields the fallback too.
int readSide(Members& m, const char* key, const char* left, const char* right, int fallback) {
    std::string side;
    m.text(key, side);
    if (side.empty()) return fallback;
    if (side == left) return -1;
    if (side == right) return 1;
    m.wrong(key, (std::string("\"") + left + "\" or \"" + right + "\"").c_str(), json(side));
    return fallback;
}

// Needs no early return on ok(): if v is no object, the getters change nothing and t keeps its
// defaults, and there is no entry to append.
void readOtherTrain(const json& v, const ErrorPlace& at, ContentReport& report, OtherTrain& t) {
    Members m(v, at, report, "the signal's other train");
    m.number("crossing", t.crossing);
    m.number("angle", t.angle);
    m.number("approach", t.approach);
    m.number("run", t.run);
    m.integer("coaches", t.coaches);
    m.number("clearance", t.clearance);
}

void readRoute(const json& root, const ErrorPlace& place, ContentReport& report, Route& r) {
    Members m(root, place, report, "a route");
    if (!m.ok()) return;
    m.integer("level", r.level, true);
    m.text("turnPlan", r.turnPlan, true);
    m.number("waypointSpacing", r.waypointSpacing);
    m.number("coachPitch", r.coachPitch);
    m.number("firstCoach", r.firstCoach);

    if (const json* track = m.get("track", true)) {
        Members t(*track, place.key("track"), report, "the track { \"start\", \"heading\", \"pieces\" }");
        Vec2 start(0, 0);
        t.vec2("start", start);
        r.trackStart = Vec3(start.x, 0, start.y);
        t.number("heading", r.trackHeading);
        t.list("pieces", [&](const json& v, const ErrorPlace& at) { readPiece(v, at, report, r.pieces); });
        if (t.ok() && !t.get("pieces")) report.add(place.key("track"), "missing \"pieces\": the track's straights and arcs");
    }

    if (const json* start = m.get("start", true)) {
        Members s(*start, place.key("start"), report, "the start { \"station\", \"at\" }");
        s.text("station", r.startStation, true);
        s.number("at", r.startAt);
    }

    m.list("stations", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a station");
        if (!s.ok()) return;
        RouteStation st;
        s.text("name", st.name, true);
        s.number("at", st.at, true);
        s.number("km", st.km, true);
        s.number("zone", st.zone);
        st.side = readSide(s, "platform", "left", "right", -1);
        r.stations.push_back(st);
    });
    m.list("junctions", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a junction");
        if (!s.ok()) return;
        RouteJunction j;
        j.side = readSide(s, "side", "left", "right", 1) < 0 ? 'L' : 'R';
        if (!s.get("side")) report.add(at, "missing \"side\": \"left\" or \"right\"");
        s.number("at", j.at, true);
        s.number("window", j.window);
        s.number("announce", j.announce);
        s.number("sidingBend", j.sidingBend);
        s.number("sidingLength", j.sidingLength);
        s.boolean("automatic", j.automatic);
        s.boolean("hands", j.hands);
        s.boolean("lockButtons", j.lockButtons);
        s.boolean("sidingTrain", j.sidingTrain);
        r.junctions.push_back(j);
    });
    m.list("signals", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a signal");
        if (!s.ok()) return;
        RouteSignal sig;
        s.number("at", sig.at, true);
        s.number("warn", sig.warn);
        s.number("trainStart", sig.trainStart);
        s.number("release", sig.release);
        s.boolean("notify", sig.notify);
        if (const json* t = s.get("otherTrain")) readOtherTrain(*t, at.key("otherTrain"), report, sig.train);
        r.signals.push_back(sig);
    });
    m.list("speedSchedule", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a speed band { \"at\", \"min\", \"max\" }");
        if (!s.ok()) return;
        SpeedBand b;
        s.number("at", b.at, true);
        s.integer("min", b.min, true);
        s.integer("max", b.max, true);
        r.speedSchedule.push_back(b);
    });
    m.list("speedBoards", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a speed board { \"at\", \"limit\" }");
        if (!s.ok()) return;
        SpeedBoard b;
        s.number("at", b.at, true);
        s.integer("limit", b.limit, true);
        r.speedBoards.push_back(b);
    });
    m.list("minimumSpeed", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a minimum-speed stretch { \"from\", \"to\", \"min\" }");
        if (!s.ok()) return;
        MinimumSpeed ms;
        s.number("from", ms.from, true);
        s.number("to", ms.to, true);
        s.integer("min", ms.min, true);
        r.minimumSpeed.push_back(ms);
    });
    m.list("horn", [&](const json& v, const ErrorPlace& at) { readStretch(v, at, report, r.horn); });
    m.list("wiper", [&](const json& v, const ErrorPlace& at) { readStretch(v, at, report, r.wiper); });
    m.list("rain", [&](const json& v, const ErrorPlace& at) { readStretch(v, at, report, r.rain); });
    m.list("tunnels", [&](const json& v, const ErrorPlace& at) { readStretch(v, at, report, r.tunnels); });
    m.list("crossings", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a level crossing { \"at\" }");
        if (!s.ok()) return;
        RouteCrossing c;
        s.number("at", c.at, true);
        r.crossings.push_back(c);
    });
    m.list("vehicles", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a boat or plane { \"kind\", \"trigger\", \"points\", \"height\" }");
        if (!s.ok()) return;
        RouteVehicle veh;
        veh.kind = readSide(s, "kind", "boat", "plane", -1) < 0 ? RouteVehicle::Kind::Boat : RouteVehicle::Kind::Plane;
        if (!s.get("kind")) report.add(at, "missing \"kind\": \"boat\" or \"plane\"");
        s.number("trigger", veh.trigger, true);
        s.number("height", veh.height);
        s.list("points", [&](const json& p, const ErrorPlace& pat) {
            Vec2 point;
            if (Members::readVec(p, &point.x, 2)) veh.points.push_back(point);
            else report.add(pat, "wrong value type: expected [along, across] in metres, found " + Members::describe(p));
        });
        r.vehicles.push_back(veh);
    });
    m.list("hints", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a first-drive hint { \"name\", \"at\" }");
        if (!s.ok()) return;
        RouteHint h;
        s.text("name", h.name, true);
        s.number("at", h.at, true);
        r.hints.push_back(h);
    });
    m.list("scenicCameras", [&](const json& v, const ErrorPlace& at) {
        Members s(v, at, report, "a scenic camera { \"from\", \"to\", \"offset\" }");
        if (!s.ok()) return;
        ScenicCamera c;
        s.number("from", c.from, true);
        s.number("to", c.to, true);
        s.vec3("offset", c.offset);
        r.scenicCameras.push_back(c);
    });
    if (const json* scenery = m.get("scenery")) {
        Members s(*scenery, place.key("scenery"), report, "the scenery");
        int seed = static_cast<int>(r.scenery.seed);
        s.integer("seed", seed);
        r.scenery.seed = static_cast<unsigned>(seed);
        s.integer("trees", r.scenery.trees);
        s.integer("houses", r.scenery.houses);
        s.integer("hills", r.scenery.hills);
        s.boolean("water", r.scenery.water);
        s.boolean("electric", r.scenery.electric);
        s.number("fog", r.scenery.fog);
        if (r.scenery.fog < 0) {
            report.add(s.place().key("fog"), "expected the mist's distance in metres, 0 or more, found " + Members::describe(*s.get("fog")));
            r.scenery.fog = 0;
        }
        if (const json* time = s.get("time")) {
            if (*time == "day") r.scenery.time = TimeOfDay::Day;
            else if (*time == "dusk") r.scenery.time = TimeOfDay::Dusk;
            else report.add(s.place().key("time"), "expected a time of day: \"day\" or \"dusk\", found " +
                                                       (time->is_string() ? "\"" + time->get<std::string>() + "\"" : Members::describe(*time)));
        }
        if (s.get("country")) {
            r.scenery.country.clear();
            s.list("country", [&](const json& v, const ErrorPlace& at) {
                static const std::pair<const char*, Country> kNames[] = {
                    {"plains", Country::Plains}, {"coast", Country::Coast}, {"hills", Country::Hills}, {"city", Country::City}};
                for (const auto& [name, country] : kNames)
                    if (v.is_string() && v.get<std::string>() == name) {
                        r.scenery.country.push_back(country);
                        return;
                    }
                report.add(at, "expected a country: \"plains\", \"coast\", \"hills\" or \"city\", found " +
                                   (v.is_string() ? "\"" + v.get<std::string>() + "\"" : Members::describe(v)));
            });
            if (r.scenery.country.empty()) {
                report.add(s.place().key("country"), "expected at least one country");
                r.scenery.country.push_back(Country::Plains);
            }
        }
    }
}

}  // namespace

std::optional<Route> RouteReader::readFile(const std::string& path, ContentReport& report) {
    auto doc = JsonDocument::fromFile(path, report);
    if (!doc) return std::nullopt;
    return read(*doc, report);
}

// Returns a Route even when problems were found, so callers must look at the report as well as the
// result. The document is only borrowed, through its address in ErrorPlace.
std::optional<Route> RouteReader::read(const JsonDocument& doc, ContentReport& report) {
    Route route;
    readRoute(doc.root(), ErrorPlace(&doc), report, route);
    return route;
}

}  // namespace tsim
