#include "platform/backends/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

EM_JS(void, tsim_web_toggle_fullscreen, (), {
    var page = document.documentElement;
    if (document.fullscreenElement) {
        document.exitFullscreen().catch(function() {});
    } else if (page.requestFullscreen) {
        // Browsers may refuse full screen or the orientation lock, and both refusals are
        // swallowed. The lock is requested after full screen is granted, because browsers commonly
        // require that first.
        page.requestFullscreen({navigationUI : "hide"}).then(function() {
            if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(function() {});
        }).catch(function() {});
    }
});

// The page's size in CSS pixels: the canvas fills it (page.css).
EM_JS(double, tsim_web_page_width, (), { return window.innerWidth; });
EM_JS(double, tsim_web_page_height, (), { return window.innerHeight; });

// Whether the browser draws WebGL on the CPU (no GPU, or one it will not use): there every pixel
// is rasterised, read back and composited by the processor, each frame.
EM_JS(int, tsim_web_drawn_in_software, (), {
    var gl = typeof GLctx !== "undefined" ? GLctx : null;
    if (!gl) return 0;
    var info = gl.getExtension("WEBGL_debug_renderer_info");
    var renderer = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    return /SwiftShader|llvmpipe|softpipe|Software|Basic Render/i.test(renderer) ? 1 : 0;
});

EM_JS(void, tsim_web_show_notice, (const char* text), {
    if (Module["showNotice"]) Module["showNotice"](UTF8ToString(text));
});

EM_JS(void, tsim_web_show_problem, (const char* text), {
    if (Module["showProblem"]) Module["showProblem"](UTF8ToString(text));
});

EM_JS(void, tsim_web_start_progress, (double share, const char* next), {
    if (Module["startProgress"]) Module["startProgress"](share, UTF8ToString(next));
});

EM_JS(int, tsim_web_touched, (), { return Module["touched"] ? 1 : 0; });

EM_JS(void, tsim_web_first_frame, (double ms), {
    if (Module["firstFrameDrawn"]) Module["firstFrameDrawn"](ms);
});

namespace tsim {

namespace {

// The largest side the canvas takes, whatever the screen's density: beyond it a phone's GPU
// only spends time on pixels nobody can tell apart.
constexpr int kMaxCanvasSide = 4096;

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    static_cast<WebPage*>(user)->setVisible(!e->hidden);
    return EM_FALSE;
}

}  // namespace

WebPage::WebPage() : software_(tsim_web_drawn_in_software() != 0) {
    EmscriptenVisibilityChangeEvent state{};
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) visible_ = !state.hidden;
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
}

// The callback holds a raw pointer to this object, so it must be removed before the object goes
// away.
WebPage::~WebPage() { emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr); }

bool WebPage::update() {
    const double cssWidth = tsim_web_page_width(), cssHeight = tsim_web_page_height();
    portrait_ = cssHeight > cssWidth;
    // A browser that draws in software gets a pixel per CSS pixel: at a phone's density it
    // would spend several times the work on detail the screen's own scaling mostly hides.
    const double ratio = software_ ? 1.0 : std::max(1.0, emscripten_get_device_pixel_ratio());
    const double shrink = std::min(1.0, kMaxCanvasSide / std::max({cssWidth * ratio, cssHeight * ratio, 1.0}));
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio * shrink)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio * shrink)));
    if (width == width_ && height == height_) return false;
    width_ = width;
    height_ = height;
    return true;
}

void WebPage::setCanvasSize(int width, int height) { emscripten_set_canvas_element_size("#canvas", width, height); }

void WebPage::toggleFullscreen() { tsim_web_toggle_fullscreen(); }

void WebPage::showNotice(const std::string& text) { tsim_web_show_notice(text.c_str()); }

void WebPage::showProblem(const std::string& text) { tsim_web_show_problem(text.c_str()); }

void WebPage::startProgress(double share, const std::string& next) { tsim_web_start_progress(share, next.c_str()); }

bool WebPage::touched() { return tsim_web_touched() != 0; }

void WebPage::firstFrameDrawn(double milliseconds) { tsim_web_first_frame(milliseconds); }

}  // namespace tsim
