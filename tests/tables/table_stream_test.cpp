#include "check/check_fixture.h"
#include "tables/channel_table.h"
#include "tables/import_plan.h"
#include "tables/table_stream.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace de120 {
namespace {

using test::EmptyImage;
using test::SetChannel;

// The records of a text given in two pieces, cut anywhere.
ChannelTable InTwoPieces(std::string_view text, std::size_t cut, std::size_t maxRecord) {
    ChannelTable table;
    bool header = true;
    TableRecordReader reader(
        [&](TableRecordReader::Record& r) {
            if (header) {
                table.header = r.fields;
                header = false;
                return;
            }
            table.rows.push_back(r.fields);
            table.lineNumbers.push_back(r.line);
        },
        maxRecord);
    reader.add(text.substr(0, cut));
    reader.add(text.substr(cut));
    reader.finish();
    table.separator = reader.separator();
    return table;
}

// Read a piece at a time, a table gives the records the whole text gives, wherever it is cut.
TEST(TableStream, RecordsAsTheWholeText) {
    const std::string texts[] = {
        "Frequency,Name\r\n146.52,CALL\r\n147.0,B\r\n",
        "Frequency;Name\n\n146,52;\"two\r\nlines\"\r146,55;B\n\n",
        "\"Freq\"\t\"Na\"\"me\"\r\n146.52\t\"A \"\"B\"\"\" x\r\n",
        "\r\n\r\nFrequency,Name\r\n146.52,\"unclosed\r\n",
        "\xEF\xBB\xBF"
        "Frequency,Name\n146.52,A",
        "Frequency\r",
    };
    for (const std::string& text : texts) {
        const ChannelTable whole = ReadChannelTable(text);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            const ChannelTable pieces = InTwoPieces(text, cut, kMaxTableRecordBytes);
            EXPECT_EQ(pieces.separator, whole.separator) << text << " cut " << cut;
            EXPECT_EQ(pieces.header, whole.header) << text << " cut " << cut;
            EXPECT_EQ(pieces.rows, whole.rows) << text << " cut " << cut;
            EXPECT_EQ(pieces.lineNumbers, whole.lineNumbers) << text << " cut " << cut;
        }
    }
}

// A record longer than can be held is read over to its line's end, as a line with no fields;
// the lines after it are read.
TEST(TableStream, ALongLineLosesNothingAfterIt) {
    const std::string text = "Frequency,Name\r\n146.52,A\r\n" + std::string(300, 'x') + "," +
                             std::string(300, 'y') + "\r\n147.0,B\r\n\"" + std::string(300, 'z') +
                             "\n148.0,C\n";
    for (std::size_t cut : {0, 20, 40, 330, 629, 630, 631, 700}) {
        const ChannelTable t = InTwoPieces(text, cut, 64);
        ASSERT_EQ(t.rows.size(), 5u) << cut;
        EXPECT_EQ(t.rows[0], std::vector<std::string>({"146.52", "A"}));
        EXPECT_TRUE(t.rows[1].empty()) << cut;
        EXPECT_EQ(t.rows[2], std::vector<std::string>({"147.0", "B"})) << cut;
        EXPECT_TRUE(t.rows[3].empty()) << cut; // an unclosed quote: up to its line's end
        EXPECT_EQ(t.rows[4], std::vector<std::string>({"148.0", "C"})) << cut;
        EXPECT_EQ(t.lineNumbers, std::vector<int>({2, 3, 4, 5, 6})) << cut;
    }
}

// A long table kept as candidates gives the plan the whole table gives, whatever the options.
TEST(TableStream, CandidatesGiveTheWholeTablesPlan) {
    Image mem = EmptyImage();
    for (int row = 1; row <= 40; ++row)
        SetChannel(mem, row * 3, "440." + std::to_string(100 + row), "NFM",
                   "IN" + std::to_string(row));
    // Lines of every kind: new frequencies, repeats of earlier ones and of the image's, lines
    // without a frequency, digital modes.
    std::string text = "Frequency,Name,Mode\n";
    for (int i = 0; i < 12000; ++i) {
        const int kind = i % 7;
        if (kind == 0)
            text += "n/a,X" + std::to_string(i) + ",FM\n";
        else if (kind == 1)
            text += "851." + std::to_string(i % 1000) + ",D,DMR\n";
        else if (kind == 2)
            text += "440." + std::to_string(101 + i % 40) + ",H" + std::to_string(i) + ",FM\n";
        else if (kind == 3)
            text += "146." + std::to_string(i % 97) + ",R" + std::to_string(i) + ",FM\n";
        else
            text += "150." + std::to_string(10000 + i) + ",N" + std::to_string(i) + ",FM\n";
    }
    const TableReading whole = ReadTableText(text, nullptr, {}).reading;
    const TableReading kept = ReadTableText(text, &mem, {}).reading;
    ASSERT_EQ(whole.channels.size(), 12000u);
    EXPECT_EQ(kept.lines, 12000);
    EXPECT_LT(kept.channels.size(), 6000u);
    for (HeldFrequency held : {HeldFrequency::Skip, HeldFrequency::Keep, HeldFrequency::Replace})
        for (int first : {0, 1, 300, 640}) {
            ImportOptions o;
            o.held = held;
            o.firstRow = first;
            const ImportPlan a = PlanImport(mem, whole, o), b = PlanImport(mem, kept, o);
            const std::string what =
                std::to_string(static_cast<int>(held)) + "/" + std::to_string(first);
            ASSERT_EQ(a.channels.size(), b.channels.size()) << what;
            for (std::size_t k = 0; k < a.channels.size(); ++k) {
                EXPECT_EQ(a.channels[k].row, b.channels[k].row)
                    << what << " k " << k << " " << a.channels[k].channel.line << " "
                    << b.channels[k].channel.line;
                EXPECT_EQ(a.channels[k].channel.freq, b.channels[k].channel.freq) << what;
                EXPECT_EQ(a.channels[k].channel.tag, b.channels[k].channel.tag) << what;
            }
            EXPECT_EQ(ImportSummaryLines(a, "t.csv", false), ImportSummaryLines(b, "t.csv", false))
                << what;
        }
}

} // namespace
} // namespace de120

namespace de120 {
namespace {

// The filters: a column's values, a distance from a point (the lines nearest first).
TEST(TableStream, Filters) {
    const std::string text = "Output Freq;Call;Use;Lat;Long\n"
                             "447,575;FAR;OPEN;38,83;-104,82\n"
                             "446,9;NEAR;open;40,02;-105,27\n"
                             "147,06;MID;CLOSED;39,96;-105,51\n"
                             "146,94;NONE;OPEN;;\n";
    const struct {
        const char* what;
        TableFilter filter;
        std::vector<std::string> tags; // the lines taken, in their order
    } cases[] = {
        {"every line", {}, {"FAR", "NEAR", "MID", "NONE"}},
        {"use open", {"use", {"Open"}}, {"FAR", "NEAR", "NONE"}},
        {"use closed or private", {"Use", {"CLOSED", "PRIVATE"}}, {"MID"}},
        {"within 30 km", {"", {}, true, 40.015, -105.27, 30}, {"NEAR", "MID"}},
        {"within 200 km, open", {"Use", {"OPEN"}, true, 40.015, -105.27, 200}, {"NEAR", "FAR"}},
    };
    const Image mem = test::EmptyImage();
    for (const auto& c : cases) {
        const TableReading r = ReadTableText(text, &mem, {}, c.filter).reading;
        std::vector<std::string> taken;
        for (const TableChannel& ch : r.channels)
            if (ch.outcome == LineOutcome::Usable) taken.push_back(ch.tag);
        EXPECT_EQ(taken, c.tags) << c.what;
    }
    // Boulder to Denver, about 39 km.
    EXPECT_NEAR(DistanceKm(40.015, -105.27, 39.7392, -104.9903), 38.9, 0.5);
}

} // namespace
} // namespace de120
