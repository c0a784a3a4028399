#pragma once
// The page around the game's canvas: its size in device pixels (the page's size times
// devicePixelRatio; in CSS pixels where the browser draws WebGL in software), whether the game may run (the page is shown and the phone is held
// landscape; the page itself shows the "turn your phone" notice), full screen through the
// browser's API, and the start-up notes the page shows over the canvas.
#include <string>

namespace tsim {

class WebPage {
public:
    WebPage();
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Reads the page once a frame. True when the canvas should change to canvasWidth() ×
    // canvasHeight() device pixels.
    bool update();
    int canvasWidth() const { return width_; }
    int canvasHeight() const { return height_; }

    // The game runs while the page is visible and wider than tall.
    bool shouldRun() const { return visible_ && !portrait_; }

    static void setCanvasSize(int width, int height);
    static void toggleFullscreen();
    // A message in place of the game, when it cannot run here.
    static void showProblem(const std::string& text);
    // A line the page shows over the game until the player dismisses it (storage problems).
    static void showNotice(const std::string& text);
    // How far the start has come (0 to 1) and what it does next, for the page's splash.
    static void startProgress(double share, const std::string& next);
    // Whether the player has touched the page or pressed a key yet (browsers allow sound from then).
    static bool touched();
    // Tells the page (and its tests) that the first frame was drawn, and how long it took.
    static void firstFrameDrawn(double milliseconds);

    // The browser draws WebGL on the CPU: the canvas has the page's CSS size.
    bool drawnInSoftware() const { return software_; }

    // For the C callback only.
    void setVisible(bool visible) { visible_ = visible; }

private:
    bool software_;
    int width_ = 0, height_ = 0;
    bool visible_ = true;
    bool portrait_ = false;
};

}  // namespace tsim
