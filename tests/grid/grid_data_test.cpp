/*
 * Checks how GridData reports changes to its listener. Each table case runs one change on a fresh
 * grid with a recorder attached, and the recorded calls must equal the expected list, so an extra,
 * missing or wider report fails. A second batch on the same grid then shows that nothing carries
 * over.
 */
#include "grid/grid_data.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace de120;

namespace {

// Records what the grid tells its view.
struct Recorder : GridData::Listener {
    std::vector<std::string> told;
    void cellChanged(int row, int col) override {
        told.push_back("cell " + std::to_string(row) + "," + std::to_string(col));
    }
    void rangeChanged(int r0, int c0, int r1, int c1) override {
        told.push_back("range " + std::to_string(r0) + "," + std::to_string(c0) + "-" +
                       std::to_string(r1) + "," + std::to_string(c1));
    }
    void reset() override { told.push_back("reset"); }
};

} // namespace

TEST(GridData, ChangesReachTheViewOnceAndNoWider) {
    struct Case {
        const char* name;
        void (*change)(GridData&);
        std::vector<std::string> told;
    } cases[] = {
        {"one cell", [](GridData& g) { g.setCell(3, 2, "x"); }, {"cell 3,2"}},
        {"same text", [](GridData& g) { g.setCell(3, 2, ""); }, {}},
        {"outside the grid", [](GridData& g) { g.setCell(641, 2, "x"); }, {}},
        {"batch of a block",
         [](GridData& g) {
             g.batch([&] {
                 // The bottom-right corner comes first, so the reported box has to grow up and
                 // left to reach 10,1.
                 g.setCell(12, 4, "a");
                 g.setCell(10, 1, "b");
                 g.setCell(11, 2, "c");
             });
         },
         {"range 10,1-12,4"}},
        {"nested batches",
         [](GridData& g) {
             g.batch([&] {
                 g.setCell(5, 3, "a");
                 // The inner batch reports nothing itself: its cell joins 5,3 in the outer one,
                 // giving rows 5 to 640 and columns 1 to 3.
                 g.batch([&] { g.setCell(640, 1, "b"); });
             });
         },
         {"range 5,1-640,3"}},
        {"batch without a change", [](GridData& g) { g.batch([] {}); }, {}},
        {"clear in a batch",
         [](GridData& g) {
             g.batch([&] {
                 g.clear();
                 // The reset covers this cell too, so no range follows.
                 g.setCell(0, 1, "Tag");
             });
         },
         {"reset"}},
    };
    for (const auto& c : cases) {
        GridData grid;
        Recorder recorder;
        grid.setListener(&recorder);
        c.change(grid);
        EXPECT_EQ(recorder.told, c.told) << c.name;
        // The next batch starts afresh.
        recorder.told.clear();
        // No case touches 7,7, so leftover bounds would widen this range. Even a single cell is
        // told as a range in a batch.
        grid.batch([&] { grid.setCell(7, 7, "z"); });
        EXPECT_EQ(recorder.told, std::vector<std::string>{"range 7,7-7,7"}) << c.name;
    }
}
