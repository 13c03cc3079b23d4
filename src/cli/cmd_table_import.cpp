// de120 import of a channel table that is neither the own layout nor CHIRP's (a database export,
// a spreadsheet, a club list): the columns found by their header names, the channels placed
// from the first empty channel (or --first ROW), a frequency the image holds already skipped,
// kept as well or replacing that channel (--duplicates).
#include "cli/cli_command.h"
#include "cli/terminal_text.h"
#include "image/normal_form.h"
#include "qtcore/translations.h"

#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "tables/channel_table.h"
#include "tables/import_plan.h"
#include "tables/table_stream.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace de120::cli {

namespace {

struct TableImportArgs {
    Args paths;
    bool options = false; // --first, --duplicates, --only or --near given
    ImportOptions import;
    TableFilter filter;
    bool within = false;
};

// A decimal number ("39.96", "-105.5"), read the same in every locale (the terminal's may write
// decimals with a comma); false when the text is none.
bool Decimal(std::string_view text, double& value) {
    const std::optional<double> read = ReadDecimal(text);
    if (read) value = *read;
    return read.has_value();
}

// -1: usage error (told already).
int ParseArgs(const Args& all, TableImportArgs& out) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string& a = all[i];
        if (a != "--first" && a != "--duplicates" && a != "--only" && a != "--near" &&
            a != "--within") {
            out.paths.push_back(a);
            continue;
        }
        if (i + 1 >= all.size()) return -1;
        const std::string& value = all[++i];
        out.options = true;
        if (a == "--only") {
            // COLUMN=VALUE[,VALUE...]
            const std::size_t eq = value.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 >= value.size()) {
                std::cerr << "de120: --only takes COLUMN=VALUE[,VALUE...]\n";
                return -1;
            }
            out.filter.column = value.substr(0, eq);
            out.filter.values.clear();
            for (std::size_t from = eq + 1;;) {
                const std::size_t comma = value.find(',', from);
                out.filter.values.push_back(value.substr(from, comma - from));
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        } else if (a == "--near") {
            const std::size_t comma = value.find(',');
            double lat = 0, lon = 0;
            if (comma == std::string::npos || !Decimal(value.substr(0, comma), lat) ||
                !Decimal(value.substr(comma + 1), lon) || lat < -90 || lat > 90 || lon < -180 ||
                lon > 180) {
                std::cerr << "de120: --near takes LAT,LON in decimal degrees\n";
                return -1;
            }
            out.filter.near = true;
            out.filter.latitude = lat;
            out.filter.longitude = lon;
        } else if (a == "--within") {
            double km = 0;
            if (!Decimal(value, km) || km < 0) {
                std::cerr << "de120: --within takes a distance in km\n";
                return -1;
            }
            out.within = true;
            out.filter.withinKm = km;
        } else if (a == "--first") {
            int row = 0;
            bool digits = !value.empty() && value.size() <= 3;
            for (char c : value) {
                if (c < '0' || c > '9')
                    digits = false;
                else
                    row = row * 10 + (c - '0');
            }
            if (!digits || row < 1 || row > kChannels) {
                std::cerr << "de120: --first takes a channel row 1 to 640\n";
                return -1;
            }
            out.import.firstRow = row;
        } else if (value == "skip") {
            out.import.held = HeldFrequency::Skip;
        } else if (value == "keep") {
            out.import.held = HeldFrequency::Keep;
        } else if (value == "replace") {
            out.import.held = HeldFrequency::Replace;
        } else {
            std::cerr << "de120: unknown --duplicates '" << TerminalText(value)
                      << "' (use skip, keep or replace)\n";
            return -1;
        }
    }
    if (out.filter.near != out.within) {
        std::cerr << "de120: --near and --within go together\n";
        return -1;
    }
    return out.paths.size() == 3 ? 0 : -1;
}

// Whether the list at path is another table, from its first records: up to a megabyte of its
// start is looked at; nothing when that does not tell.
std::optional<bool> OtherTableAtStart(const std::string& path) {
    for (std::size_t limit = 64 * 1024; limit <= 1024 * 1024; limit *= 4) {
        const Result<std::string> head = ReadFileBytes(path, limit);
        if (!head) return std::nullopt;
        const bool whole = head->size() < limit;
        const std::optional<bool> other =
            OtherTableFromHead(*head, whole, [&] { return CsvFileIsUtf8(path); });
        if (other || whole) return other;
    }
    return std::nullopt;
}

} // namespace

int RunTableImport(const Args& all, bool force, bool& handled) {
    handled = false;
    TableImportArgs args;
    if (ParseArgs(all, args) != 0) {
        handled = true;
        return kExitUsage;
    }
    // Without the options a list in the own or the CHIRP layout goes to the own import, which
    // streams it, however large: its first records tell it.
    if (!args.options) {
        const std::optional<bool> other = OtherTableAtStart(args.paths[1]);
        if (other && !*other) return kExitOk;
    }
    // The table streamed too, keeping only the lines an import into the image can use (an image
    // that cannot be read is told below, once the table is known to be another table).
    const Result<Image> opened = ReadImageFile(args.paths[0]);
    const Image blank{};
    const Result<TableFile> read =
        ReadTableFile(args.paths[1], opened ? &*opened : &blank, {}, args.filter);
    if (!read) {
        if (!args.options) return kExitOk; // the own import tells it
        handled = true;
        return Fail(read.error());
    }
    if (!read->otherTable) {
        if (args.options) {
            handled = true;
            std::cerr << "de120: --first, --duplicates, --only and --near are for other tables; "
                      << TerminalText(args.paths[1]) << " is in the own or the CHIRP layout\n";
            return kExitUsage;
        }
        return kExitOk;
    }
    handled = true;
    if (!args.filter.column.empty() && !read->reading.filterColumnFound) {
        std::cerr << "de120: " << TerminalText(args.paths[1]) << " has no column "
                  << TerminalText(args.filter.column) << '\n';
        return kExitUsage;
    }
    if (args.filter.near && !read->reading.coordinates) {
        std::cerr << "de120: " << TerminalText(args.paths[1])
                  << " has no Lat and Long columns for --near\n";
        return kExitUsage;
    }
    if (!force && RefuseNotAnImage(args.paths[0])) return kExitTrouble;
    if (!opened) return Fail(opened.error());
    Image mem = *opened;
    const ImportPlan plan = PlanImport(mem, read->reading, args.import);
    const std::string name = PathText(NativePath(args.paths[1]).filename());
    if (plan.channels.empty()) {
        // Nothing to write: the lines say why, and no OUT is made.
        for (const std::string& line : ImportSummaryLines(plan, name, true, TerminalTranslator()))
            std::cerr << TerminalText(line) << '\n';
        return kExitFailure;
    }
    ApplyImport(plan, mem);
    const std::string out = AddExtensionIfNoDot(args.paths[2], ".120");
    if (ReplacesAnInput(out, {args.paths[0], args.paths[1]})) return kExitFailure;
    // Saved in normal form, as the window saves it and the other imports write it.
    if (auto r = WriteImageFile(ChannelsInNormalForm(mem), out); !r) return Fail(r.error());
    for (const std::string& line : ImportSummaryLines(plan, name, true, TerminalTranslator()))
        std::cout << TerminalText(line) << '\n';
    return kExitOk;
}

} // namespace de120::cli
