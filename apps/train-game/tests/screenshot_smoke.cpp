// The window's smoke test: runs train-game under a virtual X server, has it write a
// screenshot after some frames, and checks that the picture is a drawn scene with its HUD:
// sky at the top, ground below that differs from it, and sharp light text on darker panels.
//   screenshot_smoke TRAIN_GAME OUT.png [FRAMES]
// Exit 0: passed; 1: failed; 77: skipped, as there is no xvfb-run to give the game a display.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

extern char** environ;

namespace {

constexpr int kSkipped = 77;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<float> rgb;  // 0..1
    const float* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    float luma(int x, int y) const {
        const float* p = at(x, y);
        return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
    }
};

bool load(const std::string& path, Picture& picture) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!data) return false;
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    for (size_t i = 0; i < picture.rgb.size(); ++i) picture.rgb[i] = data[i] / 255.0f;
    stbi_image_free(data);
    return true;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

Mean meanOf(const Picture& p, int y0, int y1) {
    Mean m;
    double n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < p.width; ++x) {
            const float* c = p.at(x, y);
            m.r += c[0];
            m.g += c[1];
            m.b += c[2];
            ++n;
        }
    m.r /= n;
    m.g /= n;
    m.b /= n;
    return m;
}

int fail(const char* what) {
    std::fprintf(stderr, "screenshot_smoke: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshot_smoke TRAIN_GAME OUT.png [FRAMES]\n");
        return 2;
    }
    const std::string game = argv[1], out = argv[2], frames = argc > 3 ? argv[3] : "30";
    if (!onPath("xvfb-run") || !onPath("Xvfb")) {
        std::fprintf(stderr, "screenshot_smoke: skipped: xvfb-run and Xvfb are not installed (scripts/install-deps installs them)\n");
        return kSkipped;
    }
    std::filesystem::remove(out);
    const int status = run({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", game, "--screenshot", out, "--frames", frames});
    if (status != 0) {
        std::fprintf(stderr, "screenshot_smoke: train-game exited with %d\n", status);
        return 1;
    }
    Picture p;
    if (!load(out, p)) return fail("no readable PNG was written");
    if (p.width != 1280 || p.height != 720) return fail("the picture is not 1280x720");

    // The sky: the top rows, above the HUD, are mostly blue.
    const int skyRows = p.height / 50;
    int blue = 0;
    for (int y = 0; y < skyRows; ++y)
        for (int x = 0; x < p.width; ++x) {
            const float* c = p.at(x, y);
            if (c[2] > 0.5f && c[2] > c[0] + 0.1f) ++blue;
        }
    if (blue < skyRows * p.width * 3 / 4) return fail("the top rows are not sky");

    // The ground: the lower third is not just more sky.
    const Mean top = meanOf(p, 0, skyRows), low = meanOf(p, p.height * 2 / 3, p.height);
    const double difference = std::sqrt((top.r - low.r) * (top.r - low.r) + (top.g - low.g) * (top.g - low.g) +
                                        (top.b - low.b) * (top.b - low.b));
    if (difference < 0.15) return fail("the lower part looks like the top: no scene was drawn");

    // Text: light pixels with much darker ones a few pixels beside them, as glyphs on panels.
    int edges = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 3; x + 3 < p.width; ++x)
            if (p.luma(x, y) > 0.85f && (p.luma(x - 3, y) < 0.4f || p.luma(x + 3, y) < 0.4f)) ++edges;
    if (edges < 400) return fail("no HUD text is visible");

    std::printf("screenshot_smoke: %s passed (sky %d px, ground difference %.2f, text edges %d)\n", out.c_str(), blue,
                difference, edges);
    return 0;
}
