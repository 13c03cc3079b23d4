#include "check/write_preview.h"

#include "compare/image_compare.h"
#include "grid/grid_mapping.h"

#include <set>

namespace de120 {

std::string BankListText(const std::vector<int>& banks) {
    std::string text = banks.size() == 1 ? "bank " : "banks ";
    for (std::size_t i = 0; i < banks.size(); ++i) {
        if (i > 0) text += i + 1 == banks.size() ? " and " : ", ";
        text += std::to_string(banks[i]);
    }
    return text;
}

WritePreview PreviewWrite(const std::optional<Image>& received, const Image& sent) {
    WritePreview preview;
    preview.findings = CheckChannels(sent);
    if (!received) {
        preview.summary = "No earlier read of the VR-120: what it holds now is not known.";
        return preview;
    }
    preview.haveReceiverImage = true;
    const ImageDifferences diff = CompareImages(*received, sent);
    preview.differences = DifferenceLines(diff);
    if (diff.identical()) {
        preview.identical = true;
        preview.differences.clear();
        preview.summary = "Nothing changes: the VR-120 already holds this image.";
        return preview;
    }
    std::vector<std::string> parts;
    if (!diff.channels.empty()) {
        std::set<int> banks;
        for (const ChannelDifference& c : diff.channels)
            banks.insert(RowBank(c.row));
        const std::size_t n = diff.channels.size();
        parts.push_back(std::to_string(n) +
                        (n == 1 ? " channel changes in " : " channels change in ") +
                        BankListText({banks.begin(), banks.end()}));
    }
    // Set-mode options by name; search-band limits by count.
    std::string labels;
    int limits = 0;
    for (const SettingDifference& d : diff.settings) {
        if (d.label.rfind("Search band", 0) == 0) {
            ++limits;
            continue;
        }
        labels += (labels.empty() ? "" : ", ") + d.label;
    }
    if (!labels.empty()) parts.push_back(labels + " changed");
    if (limits > 0)
        parts.push_back(std::to_string(limits) + (limits == 1 ? " search-band limit changes"
                                                              : " search-band limits change"));
    if (!diff.otherBytes.empty())
        parts.push_back(std::to_string(diff.otherBytes.size()) + (diff.otherBytes.size() == 1
                                                                      ? " other byte changes"
                                                                      : " other bytes change"));
    for (std::size_t i = 0; i < parts.size(); ++i)
        preview.summary += (i ? "; " : "") + parts[i];
    preview.summary += ".";
    return preview;
}

} // namespace de120
