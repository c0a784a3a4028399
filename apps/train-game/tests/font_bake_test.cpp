/*
 * Checks that glyphs read from a font's baked file match those made from the font itself, and that
 * a baked file which no longer fits is passed over. The fixture copies the real font into a
 * temporary folder, and load() builds a new atlas and font from it, so the files on disk at that
 * moment decide which path is taken. Tests therefore write or damage the files first, then load
 * and ask fromBakedFile().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backends/gl/AtlasImage.h"
#include "platform/backends/gl/FontAtlas.h"

namespace tsim::gl {
namespace {

namespace fs = std::filesystem;

// A copy of the game's font in a folder of its own, so baked files can be made and spoilt.
class FontBakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests running side by side do not spoil each
        // other's files.
        dir = fs::temp_directory_path() / ("font_bake_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        font = (dir / "Font.ttf").string();
        fs::copy_file(TSIM_FONT_FILE, font, fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(dir); }

    struct Loaded {
        // Members are destroyed in reverse order, so the font goes before the atlas it was built
        // with.
        AtlasImage atlas{1024, 1024};
        std::unique_ptr<FontAtlas> font;
    };
    std::unique_ptr<Loaded> load() const {
        auto l = std::make_unique<Loaded>();
        l->font = std::make_unique<FontAtlas>(font, l->atlas);
        return l;
    }

    fs::path dir;
    std::string font;
};

TEST_F(FontBakeTest, TheBakedFileGivesTheSameAtlasAsBakingAtStart) {
    // Loaded before writeBaked runs, so this is the reference made from the font alone.
    const auto live = load();
    EXPECT_FALSE(live->font->fromBakedFile()) << "nothing baked yet";
    FontAtlas::writeBaked(font, FontAtlas::bakedPathFor(font));
    const auto baked = load();
    ASSERT_TRUE(baked->font->fromBakedFile());
    EXPECT_EQ(baked->atlas.pixels(), live->atlas.pixels());
    for (uint32_t cp : {uint32_t('A'), uint32_t('g'), uint32_t(' '), 0x20ACu}) {
        const Glyph &a = live->font->glyph(cp), &b = baked->font->glyph(cp);
        EXPECT_EQ(a.advance, b.advance) << cp;
        EXPECT_EQ(a.left, b.left) << cp;
        EXPECT_EQ(a.top, b.top) << cp;
        EXPECT_EQ(a.cell.x, b.cell.x) << cp;
        EXPECT_EQ(a.cell.width, b.cell.width) << cp;
    }
}

TEST_F(FontBakeTest, ABakedFileThatIsCutShortOrFromAnotherFontIsPassedOver) {
    const std::string baked = FontAtlas::bakedPathFor(font);
    FontAtlas::writeBaked(font, baked);
    const auto whole = load();
    ASSERT_TRUE(whole->font->fromBakedFile());

    fs::resize_file(baked, fs::file_size(baked) / 2);
    const auto cut = load();
    EXPECT_FALSE(cut->font->fromBakedFile());
    EXPECT_EQ(cut->atlas.pixels(), whole->atlas.pixels()) << "baked at start instead, the same glyphs";

    // Written afresh, so the next rejection comes from the altered count and not from the cut.
    FontAtlas::writeBaked(font, baked);
    {
        // A glyph count far past what the file holds.
        std::fstream f(baked, std::ios::in | std::ios::out | std::ios::binary);
        // Four bytes are overwritten in place; the end of the block closes the stream, so the
        // change is on disk before load() reads it.
        f.seekp(28);
        const uint32_t many = 0xFFFF;
        f.write(reinterpret_cast<const char*>(&many), sizeof many);
    }
    EXPECT_FALSE(load()->font->fromBakedFile());

    FontAtlas::writeBaked(font, baked);
    // The temporary stream closes with this statement, leaving the font one byte longer than when
    // it was baked.
    std::ofstream(font, std::ios::app | std::ios::binary) << '\0';  // the font file has changed since
    EXPECT_FALSE(load()->font->fromBakedFile());
}

TEST_F(FontBakeTest, ABakedFileSitsBesideItsFont) {
    EXPECT_EQ(FontAtlas::bakedPathFor("/a/b/Font.ttf"), "/a/b/Font.sdf");
    // The dot in the folder's name is not taken for the start of an extension.
    EXPECT_EQ(FontAtlas::bakedPathFor("/a.b/Font"), "/a.b/Font.sdf");
    EXPECT_THROW(FontAtlas::writeBaked((dir / "missing.ttf").string(), (dir / "out.sdf").string()), std::runtime_error);
    EXPECT_THROW(FontAtlas::writeBaked(font, (dir / "no_such_folder" / "out.sdf").string()), std::runtime_error);
}

}  // namespace
}  // namespace tsim::gl
