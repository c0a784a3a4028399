#include "platform/backends/gl/UiLayers.h"

#include <algorithm>
#include <cstddef>

namespace tsim::gl {

bool isOpaque(const UiVertex* t) {
    for (int k = 0; k < 3; ++k)
        if (t[k].mode != kFlat || t[k].a != 255) return false;
    return true;
}

void splitUiLayers(const std::vector<UiVertex>& vertices, UiLayers& out, size_t first, size_t end) {
    out.opaque.clear();
    out.blended.clear();
    const std::size_t triangles = std::min(end, vertices.size()) / 3;
    for (std::size_t t = triangles; t-- > first / 3;)
        if (isOpaque(&vertices[t * 3]))
            for (uint32_t k = 0; k < 3; ++k) out.opaque.push_back(static_cast<uint32_t>(t * 3 + k));
    for (std::size_t t = first / 3; t < triangles; ++t)
        if (!isOpaque(&vertices[t * 3]))
            for (uint32_t k = 0; k < 3; ++k) out.blended.push_back(static_cast<uint32_t>(t * 3 + k));
}

}  // namespace tsim::gl
