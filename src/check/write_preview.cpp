/*
 * Compares the image last read from the receiver with the one to be sent and puts the result into
 * words. PreviewWrite runs the channel check first, then returns early when there is nothing to
 * compare with or nothing differs. Otherwise it gathers one clause for each kind of change and
 * joins them into a summary sentence, with BankListText wording the banks of the channel clause.
 * Nothing is kept between calls; the wording comes from the translator passed in.
 */
#include "check/write_preview.h"

#include "compare/image_compare.h"
#include "grid/grid_mapping.h"

#include <set>

namespace de120 {

namespace {
constexpr const char* kContext = "WritePreview";
}

// The number of banks picks singular or plural; the numbers appear in the order given, so a caller
// wanting them sorted must sort them.
std::string BankListText(const std::vector<int>& banks, const Translator& tr) {
    std::vector<std::string> numbers;
    for (int bank : banks)
        numbers.push_back(std::to_string(bank));
    return SayCount(tr, kContext, {"bank %1", QT_TRANSLATE_N_NOOP("WritePreview", "banks %1")},
                    static_cast<long>(banks.size()), {ListText(numbers, tr)});
}

WritePreview PreviewWrite(const std::optional<Image>& received, const Image& sent,
                          const Translator& tr) {
    WritePreview preview;
    // Filled before the early returns, so the findings are there even when no earlier read exists.
    preview.findings = CheckChannels(sent, tr);
    if (!received) {
        preview.summary = Say(
            tr, kContext,
            QT_TRANSLATE_NOOP("WritePreview",
                              "No earlier read of the VR-120: what it holds now is not known."));
        return preview;
    }
    preview.haveReceiverImage = true;
    const ImageDifferences diff = CompareImages(*received, sent, tr);
    preview.differences = DifferenceLines(diff, tr);
    if (diff.identical()) {
        preview.identical = true;
        // WritePreviewText leaves out the differences section when this list is empty.
        preview.differences.clear();
        preview.summary =
            Say(tr, kContext,
                QT_TRANSLATE_NOOP("WritePreview",
                                  "Nothing changes: the VR-120 already holds this image."));
        return preview;
    }
    std::vector<std::string> parts;
    if (!diff.channels.empty()) {
        // The set sorts and drops repeats: changed rows in banks 5, 2 and 5 are told as "banks 2
        // and 5".
        std::set<int> banks;
        for (const ChannelDifference& c : diff.channels)
            banks.insert(RowBank(c.row));
        parts.push_back(SayCount(tr, kContext,
                                 {"1 channel changes in %1",
                                  QT_TRANSLATE_N_NOOP("WritePreview", "%n channels change in %1")},
                                 static_cast<long>(diff.channels.size()),
                                 {BankListText({banks.begin(), banks.end()}, tr)}));
    }
    // Set-mode options by name; search-band limits by count.
    std::string labels;
    long limits = 0;
    for (const SettingDifference& d : diff.settings) {
        if (d.searchBand) {
            ++limits;
            continue;
        }
        labels += (labels.empty() ? "" : ", ") + d.label;
    }
    if (!labels.empty())
        parts.push_back(
            Say(tr, kContext, QT_TRANSLATE_NOOP("WritePreview", "%1 changed"), {labels}));
    if (limits > 0)
        parts.push_back(
            SayCount(tr, kContext,
                     {"1 search-band limit changes",
                      QT_TRANSLATE_N_NOOP("WritePreview", "%n search-band limits change")},
                     limits));
    if (!diff.otherBytes.empty())
        parts.push_back(SayCount(
            tr, kContext,
            {"1 other byte changes", QT_TRANSLATE_N_NOOP("WritePreview", "%n other bytes change")},
            static_cast<long>(diff.otherBytes.size())));
    // Two clauses become "A; B": the separator goes before each clause but the first, and the full
    // stop follows the loop.
    for (std::size_t i = 0; i < parts.size(); ++i)
        preview.summary += (i ? "; " : "") + parts[i];
    preview.summary += Say(tr, "Sentences", ".");
    return preview;
}

} // namespace de120
