// The channels' normal form computed on the records equals the grid's rebuild and write-back,
// and the count of channels in use equals the grid's, on a table of images.
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/normal_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

using namespace de120;

namespace {

Image GridRoundTrip(Image mem) {
    GridData grid;
    ImageToGrid(grid, mem);
    GridToImage(grid, mem, true);
    return mem;
}

int GridChannelsInUse(const Image& mem) {
    GridData grid;
    ImageToGrid(grid, mem);
    int count = 0;
    for (int r = 1; r < kGridRows; ++r)
        count += RowInUse(grid, r) ? 1 : 0;
    return count;
}

Image Filled(std::uint8_t byte) {
    Image mem;
    mem.fill(byte);
    return mem;
}

Image Sample() {
    std::ifstream in(DE120_TEST_DATA "/sample.120", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image mem{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kImageSize), mem.begin());
    return mem;
}

// Records cycling through the forms that take different paths: every step-bit pattern with
// mode, preference and bits 3-4 set, digits at both ends of the range, zero digits with and
// without a fraction, and a hex digit in each place (the codec's text path).
Image Crafted() {
    Image mem = Sample();
    const std::uint8_t digits[][3] = {
        {0x01, 0x46, 0x52}, {0xF9, 0x99, 0x99}, {0xC9, 0x99, 0x75}, {0x00, 0x00, 0x00},
        {0x00, 0x00, 0x01}, {0x1A, 0x65, 0x20}, {0x1E, 0x55, 0x20}, {0x14, 0xD5, 0x20},
        {0x14, 0x6B, 0x20}, {0x14, 0x65, 0xF0}, {0x14, 0x65, 0x2F}, {0xFF, 0xFF, 0xFE},
        {0xFF, 0xFF, 0xFF}, {0xA0, 0x00, 0x00}, {0x0E, 0x00, 0x00}, {0x00, 0x0D, 0x10}};
    constexpr int kForms = sizeof digits / sizeof digits[0];
    for (int slot = 0; slot < kChannels; ++slot) {
        std::uint8_t* record = mem.data() + 4 * slot;
        const int form = slot % kForms;
        std::copy_n(digits[form], 3, record);
        record[3] = static_cast<std::uint8_t>(slot / kForms * 37 + slot);
    }
    return mem;
}

// Random bytes everywhere, and random records biased toward decimal digits and the empty form.
Image Random(std::uint32_t seed) {
    std::mt19937 rng(seed);
    Image mem;
    for (auto& b : mem)
        b = static_cast<std::uint8_t>(rng());
    for (int slot = 0; slot < kChannels && seed % 2 == 0; ++slot) {
        std::uint8_t* record = mem.data() + 4 * slot;
        switch (rng() % 4) {
        case 0:
            record[0] = record[1] = record[2] = 0xFF;
            break;
        case 1:
            for (int i = 0; i < 3; ++i)
                record[i] = static_cast<std::uint8_t>((rng() % 10) << 4 | rng() % 10);
            break;
        default:
            break;
        }
    }
    return mem;
}

} // namespace

TEST(NormalForm, EqualsTheGridRoundTripOnATableOfImages) {
    struct Case {
        const char* name;
        Image mem;
    };
    std::vector<Case> cases = {{"sample", Sample()},       {"all FF", Filled(0xFF)},
                               {"all zero", Filled(0)},    {"all 0x99", Filled(0x99)},
                               {"all 0x20", Filled(0x20)}, {"crafted records", Crafted()}};
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
        cases.push_back({"random", Random(seed)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image want = GridRoundTrip(c.mem);
        const Image got = ChannelsInNormalForm(c.mem);
        for (std::size_t i = 0; i < kImageSize; ++i)
            ASSERT_EQ(got[i], want[i]) << "byte " << i;
        EXPECT_EQ(CountRecordsInUse(c.mem.data()), GridChannelsInUse(c.mem));
        // The normal form is its own normal form.
        EXPECT_EQ(ChannelsInNormalForm(got), got);
    }
}

TEST(NormalForm, TellsRecordsInUseAsTheGridShowsThem) {
    struct Case {
        std::uint8_t record[4];
        bool inUse;
    };
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF, 0x00}, false}, // the empty form, whatever the flag byte
        {{0x00, 0x00, 0x00, 0x07}, false}, // 0.00000
        {{0x00, 0x00, 0x00, 0x20}, true},  // 0.00025
        {{0x00, 0x00, 0x00, 0x60}, false}, // a step pattern the codec does not know
        {{0x01, 0x46, 0x52, 0x00}, true},
        {{0xFF, 0xFF, 0xFE, 0x00}, true},  // 15FF.FFE: its leading 15 is a number
        {{0x0A, 0x00, 0x00, 0x00}, false}, // "A00.000": no leading number
        {{0x00, 0xE5, 0x00, 0x00}, false}, // "0E5.000": 0 times ten to the fifth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.record, c.record + 4)));
        EXPECT_EQ(RecordInUse(c.record), c.inUse);
        Image mem = Filled(0xFF);
        std::copy_n(c.record, 4, mem.begin());
        EXPECT_EQ(GridChannelsInUse(mem), c.inUse ? 1 : 0);
    }
}
