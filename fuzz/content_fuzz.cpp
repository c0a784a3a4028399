// libFuzzer entry for the content loader: any bytes as a scene file, built the way validate
// builds it. Not part of the normal build (the suite's seeded mutation test runs there);
// fuzz/README.md has the command that builds it with clang.
#include <cstdint>
#include <string>

#include "platform/content/ContentTestSupport.h"  // the test component types and a prefab folder
#include "platform/core/Log.h"

namespace {
tsim::contenttest::TempContent* g_content = nullptr;
tsim::Engine* g_engine = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tsim::log::setSink([](tsim::log::Level, const std::string&) {});
    g_content = new tsim::contenttest::TempContent;
    g_content->write("prefabs/Row.json", R"({ "objects": [
        { "id": "row", "name": "Row", "components": [ { "type": "ContentPanel" } ] },
        { "id": "label", "name": "Label", "parent": "row", "components": [ { "type": "ContentGauge" } ] },
        { "prefab": "Badge", "parent": "row", "overrides": { "ContentGauge.label": "row badge" } }
    ] })");
    g_content->write("prefabs/Badge.json", R"({ "objects": [ { "name": "Badge", "components": [ { "type": "ContentGauge" } ] } ] })");
    g_content->write("prefabs/Loop.json", R"({ "objects": [ { "prefab": "Loop" } ] })");
    g_engine = new tsim::Engine;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    tsim::contenttest::Built built = tsim::contenttest::buildText(*g_engine, text, g_content->prefabDir(), "fuzz.json");
    for (const tsim::ContentError& e : built.report.errors())
        if (e.message.empty()) __builtin_trap();  // every problem says what it is
    return 0;
}
